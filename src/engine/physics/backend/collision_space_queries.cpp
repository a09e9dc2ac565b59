/*
 * Answers ray, sphere and point queries against a collision space's proxies. cast() puts a box
 * around the whole segment, takes the proxies near it as candidates, filters them, tests the rest
 * one by one and sorts the hits by distance. planarAt() works the same way with a box of no size
 * at z = 0, but keeps one best collider. The two split the proxies between them: cast() skips
 * planar shapes and planarAt() skips the others.
 */
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/collision_space.h"

namespace lumbreck {
namespace {

/// Keeps an endless ray within what floats can resolve.
constexpr float kLongestRay = 20000;

bool passes(const RayFilter& filter, const Collider& collider) {
  if ((filter.layers & layerBit(collider.object().layer())) == 0) return false;
  if (collider.isTrigger() && !filter.hitsTriggers) return false;
  return !filter.ignoring || !collider.object().isWithin(*filter.ignoring);
}

// The cast is unchecked, so the proxy's shape must be a btBoxShape, as it is for the kinds Box and
// Rect. Bullet stores the half extents less the margin; this adds it back to get the true size.
Vec3 halfExtentsOf(const Proxy& box) {
  return fromBullet(static_cast<const btBoxShape&>(*box.form.shape).getHalfExtentsWithMargin());
}

/// Bullet closes in on convex shapes by iteration, which is too rough for a wheel on a long road slab.
std::optional<RayHit> rayOnBox(const Proxy& proxy, const Ray& ray, float length) {
  const Vec3 half = halfExtentsOf(proxy);
  const Vec3 origin = fromBullet(proxy.transform().invXform(toBullet(ray.origin)));
  // A vector times the basis is multiplied by its transpose, which turns the direction into the
  // box's frame without moving it.
  const Vec3 direction = fromBullet(toBullet(ray.direction) * proxy.transform().getBasis());
  // The ray is inside the box between the last near face it passes and the first far face. With
  // half extents of 1, an origin at x = -5 and direction +x, entry is 4 and exit 6; a length of 3
  // caps exit at 3, so there is no hit.
  float entry = -kInfinity;
  float exit = length;
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces would divide by zero. It misses if it runs outside them,
    // and otherwise this axis sets no limit.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1 : 1;
    const float toNearFace = (side * half[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
    if (toNearFace <= entry) continue;
    entry = toNearFace;
    normal = {};
    normal[axis] = side;
  }
  // A negative entry means that the ray starts inside the box or has it behind; neither counts as
  // a hit.
  if (entry < 0 || entry > exit) return std::nullopt;
  return RayHit{proxy.collider, ray.at(entry), fromBullet(proxy.transform().getBasis() * toBullet(normal)), entry};
}

std::optional<RayHit> rayOn(Proxy& proxy, const Ray& ray, float length) {
  if (proxy.collider->shape().kind == ColliderShape::Kind::Box) return rayOnBox(proxy, ray, length);
  const btTransform from = toBullet(Pose{ray.origin});
  const btTransform to = toBullet(Pose{ray.at(length)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &proxy.probe, proxy.form.shape.get(), proxy.transform(), result);
  if (!result.hasHit()) return std::nullopt;
  return RayHit{proxy.collider, fromBullet(result.m_hitPointWorld), directionOf(fromBullet(result.m_hitNormalWorld)),
                result.m_closestHitFraction * length};
}

std::optional<RayHit> sphereOn(Proxy& proxy, const Ray& ray, float radius, float length) {
  const btSphereShape sphere(radius);
  const btTransform from = toBullet(Pose{ray.origin});
  const btTransform to = toBullet(Pose{ray.at(length)});
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &proxy.probe, proxy.form.shape.get(), proxy.transform(),
                                      result, 0);
  if (!result.hasHit()) return std::nullopt;
  // The distance is how far the sphere's centre travels, not how far away the contact point is.
  return RayHit{proxy.collider, fromBullet(result.m_hitPointWorld), directionOf(fromBullet(result.m_hitNormalWorld)),
                result.m_closestHitFraction * length};
}

bool planarContains(const Proxy& proxy, Vec2 point) {
  // Planar shapes lie at z = 0, so the point is tested there. Points on the edge count as inside.
  const Vec3 local = fromBullet(proxy.transform().invXform({point.x, point.y, 0}));
  if (proxy.collider->shape().kind == ColliderShape::Kind::Circle) {
    return length(local) <= static_cast<const btSphereShape&>(*proxy.form.shape).getRadius();
  }
  const Vec3 half = halfExtentsOf(proxy);
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

}  // namespace

std::vector<RayHit> CollisionSpace::cast(const Ray& ray, float radius, float maxDistance,
                                         const RayFilter& filter) const {
  const Ray unit{ray.origin, directionOf(ray.direction)};
  // Later distances are fractions of this length, so an infinite maxDistance has to become finite
  // first: a hit at fraction 0.25 of 40 is 10 away.
  const float length = std::min(maxDistance, kLongestRay);
  if (unit.direction == Vec3() || length <= 0) return {};

  const btVector3 ends[] = {toBullet(unit.origin), toBullet(unit.at(length))};
  btDbvtVolume volume = btDbvtVolume::FromPoints(ends, 2);
  // A sphere can hit what its centre line misses by up to the radius, so the search has to reach
  // that much further.
  volume.Expand({radius, radius, radius});
  std::vector<RayHit> hits;
  for (Proxy* proxy : near(volume)) {
    if (proxy->collider->shape().isPlanar() || !passes(filter, *proxy->collider)) continue;
    const auto hit = radius > 0 ? sphereOn(*proxy, unit, radius, length) : rayOn(*proxy, unit, length);
    if (hit) hits.push_back(*hit);
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

Ref<Collider> CollisionSpace::planarAt(Vec2 point, const RayFilter& filter) const {
  // The lowest z wins, and at equal z a solid collider beats a trigger, as false sorts before
  // true. A trigger at z = 0 still beats a solid at z = 1.
  const auto rank = [](const Collider& collider) {
    return std::tuple(collider.object().position().z, collider.isTrigger());
  };
  Ref<Collider> best;
  for (const Proxy* proxy : near(btDbvtVolume::FromCR({point.x, point.y, 0}, 0))) {
    const Collider& collider = *proxy->collider;
    if (!collider.shape().isPlanar() || !passes(filter, collider) || !planarContains(*proxy, point)) continue;
    if (!best || rank(collider) < rank(*best)) best = proxy->collider;
  }
  return best;
}

}  // namespace lumbreck
