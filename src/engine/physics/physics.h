// Questions to the physical world, and its settings. Queries see every collider where it stands at that moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// Queries pass through objects on this layer unless they ask for it.
inline constexpr int kUnseenByRaysLayer = 2;
/// Colliders on this layer meet nothing, and only the queries that ask for it see them: rough outlines of scenery
/// that has no colliders of its own, for cameras to keep out of.
inline constexpr int kOutlineLayer = 3;
/// Every layer whose colliders stand for something real.
inline constexpr LayerMask kTangibleLayers = ~layerBit(kOutlineLayer);

struct RayFilter {
  LayerMask layers = kTangibleLayers & ~layerBit(kUnseenByRaysLayer);
  bool hitsTriggers = true;
  /// Colliders in this tree are passed through.
  Ref<SceneObject> ignoring;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

struct Physics {
  /// The nearest hit. A convex collider that the ray starts in is not hit.
  static std::optional<RayHit> raycast(const Ray& ray, float maxDistance, const RayFilter& filter = {});
  /// One hit a collider, nearest first.
  static std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance, const RayFilter& filter = {});
  /// The first thing that a sphere moved along the ray touches; `distance` is how far its centre got.
  static std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance,
                                          const RayFilter& filter = {});
  /// The planar collider at that point: of several the one with the least z, then a solid one, then the oldest.
  static Ref<Collider> colliderAt(Vec2 point, const RayFilter& filter = {});

  /// Colliders on these two layers neither block nor notice each other, for the rest of the run.
  static void ignoreBetweenLayers(int first, int second);
};

/// The engine's side of physics.
struct PhysicsLoop {
  /// Before a frame's steps: puts the dynamic bodies back where the simulation has them.
  static void beginFrame();
  /// Simulates one step, then calls the trigger and collision hooks: exits, entries in the order they happened, stays.
  static void step(float seconds);
  /// After a frame's steps, even if there were none.
  static void endFrame();
};

}  // namespace lumbreck
