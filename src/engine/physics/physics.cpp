/*
 * Joins colliders, bodies, queries and the step loop to one world, made when first needed.
 * Colliders and bodies add themselves to it when enabled. Queries sync the space before they cast,
 * so they also see what moved since the last step. A frame calls `beginFrame`, then its steps,
 * then `endFrame`, which shows bodies part of the way between steps.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/physics/backend/collision_space.h"
#include "engine/physics/backend/dynamics.h"
#include "engine/physics/backend/touches.h"
#include "engine/physics/rigid_body.h"

namespace lumbreck {
namespace {

// Members are built from the top down, and each later one is handed those above it, so their order
// must stay.
struct World {
  LayerRules layers;
  CollisionSpace space;
  Dynamics dynamics{space, layers};
  Touches touches{space, layers, dynamics.world()};
};

PerRun<std::unique_ptr<World>> madeWorld;

World& world() {
  if (!*madeWorld) madeWorld = std::make_unique<World>();
  return **madeWorld;
}

CollisionSpace& syncedSpace() {
  world().space.sync();
  return world().space;
}

// Relies on `cast` putting the nearest hit first.
std::optional<RayHit> nearestOf(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

void Collider::onEnable() { world().space.add(*this); }

void RigidBody::onEnable() {
  world().dynamics.add(*this);
  world().space.noteNewBody();
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, const RayFilter& filter) {
  return nearestOf(raycastAll(ray, maxDistance, filter));
}

std::vector<RayHit> Physics::raycastAll(const Ray& ray, float maxDistance, const RayFilter& filter) {
  return syncedSpace().cast(ray, 0, maxDistance, filter);
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, const RayFilter& filter) {
  return nearestOf(syncedSpace().cast(ray, radius, maxDistance, filter));
}

Ref<Collider> Physics::colliderAt(Vec2 point, const RayFilter& filter) { return syncedSpace().planarAt(point, filter); }

void Physics::ignoreBetweenLayers(int first, int second) { world().layers.ignore(first, second); }

void PhysicsLoop::beginFrame() { world().dynamics.show(1); }

void PhysicsLoop::step(float seconds) {
  // Touches are found ahead of the simulation: afterwards a body that was hit has already been pushed clear.
  world().space.sync();
  world().touches.find();
  world().dynamics.step(seconds);
  // Hooks run last, so what they change cannot disturb the step just simulated.
  world().touches.announce();
}

void PhysicsLoop::endFrame() { world().dynamics.show(Time::stepFraction()); }

}  // namespace lumbreck
