/*
 * Keeps a proxy for each collider, with its built shape, its placement and a leaf in a tree of
 * boxes. Adding a collider only lists its proxy; `sync` then drops the proxies of stopped
 * colliders and refreshes the rest, using version counters to skip unchanged ones. The tree is
 * only as current as the last sync, so that comes before a query.
 */
#include "engine/physics/backend/collision_space.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_changes.h"

namespace lumbreck {
namespace {

/// A longer move between two steps is a jump, which passes through nothing on the way.
constexpr float kLongestSweep = 20;
constexpr float kScaleTolerance = 1e-4f;

// Collects the proxies behind the leaves that the tree reports. Without the using line, overriding
// one Process would hide the base's other overloads.
struct Gatherer : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

  std::vector<Proxy*> found;
};

std::uint32_t meshVersionOf(const ColliderShape& shape) { return shape.mesh ? shape.mesh->version() : 0; }

// Needs a built shape, which `place` checks first.
btDbvtVolume volumeAt(const Proxy& proxy, const btTransform& transform) {
  btVector3 min;
  btVector3 max;
  proxy.form.shape->getAabb(transform, min, max);
  btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  volume.Expand(toBullet(Vec3(CollisionSpace::kContactGap)));
  return volume;
}

}  // namespace

LayerRules::LayerRules() {
  // The outline layer meets nothing, itself included.
  for (int layer = 0; layer < std::ssize(ignored_); ++layer) ignore(kOutlineLayer, layer);
}

// Marks both directions, because `allow` looks only at the first layer's mask: ignoring 3 and 5
// marks 5 for layer 3 and 3 for layer 5.
void LayerRules::ignore(int first, int second) {
  ignored_.at(first) |= layerBit(second);
  ignored_.at(second) |= layerBit(first);
}

void CollisionSpace::add(Collider& collider) {
  // A collider already listed is left alone. The flag is cleared when its proxy is dropped, so it
  // can be added again.
  if (std::exchange(*collider.inSpace_, true)) return;
  auto proxy = std::make_unique<Proxy>();
  proxy->collider = collider;
  proxy->serial = nextSerial_++;
  // Differs from the collider's revision, so the first refresh counts as an edit and builds the
  // shape.
  proxy->revision = collider.revision_ - 1;
  proxies_.push_back(std::move(proxy));
  hasNewcomers_ = true;
}

void CollisionSpace::sync() {
  // Rays are cast many times a step, mostly with nothing moved in between.
  const std::uint64_t changes = SceneChanges::count();
  const auto meshIsAsBefore = [](const Proxy* proxy) {
    return proxy->meshVersion == meshVersionOf(proxy->collider->shape());
  };
  if (changes == syncedAt_ && !hasNewcomers_ && !ownersAreStale_ && std::ranges::all_of(meshProxies_, meshIsAsBefore)) {
    return;
  }
  // Comes before the refresh, which needs a living collider. The mesh list is then refilled, as it
  // may point to proxies just freed.
  std::erase_if(proxies_, [this](const auto& proxy) { return dropIfStopped(*proxy); });
  meshProxies_.clear();
  for (const auto& proxy : proxies_) {
    refresh(*proxy);
    if (proxy->collider->shape().mesh) meshProxies_.push_back(proxy.get());
  }
  ownersAreStale_ = false;
  hasNewcomers_ = false;
  // The count read at the start, so a change made during this sync leads to another.
  syncedAt_ = changes;
}

std::vector<Proxy*> CollisionSpace::near(const btDbvtVolume& volume) const {
  Gatherer gatherer;
  tree_.collideTV(tree_.m_root, volume, gatherer);
  // The tree reports leaves in an order that depends on its layout; serials make it repeatable.
  std::ranges::sort(gatherer.found, {}, &Proxy::serial);
  return std::move(gatherer.found);
}

bool CollisionSpace::dropIfStopped(Proxy& proxy) {
  Collider* collider = proxy.collider.get();
  if (collider && collider->isRunning()) return false;
  if (collider) *collider->inSpace_ = false;
  // The tree holds a bare pointer to the proxy, so the leaf must go before the proxy is freed.
  removeLeaf(proxy);
  return true;
}

void CollisionSpace::refresh(Proxy& proxy) {
  const Collider& collider = *proxy.collider;
  const SceneObject& object = collider.object();
  const bool edited = proxy.revision != collider.revision_ || proxy.meshVersion != meshVersionOf(collider.shape());
  if (!edited && !ownersAreStale_ && proxy.transformVersion == object.transformVersion()) return;

  const Ref<RigidBody> body = collider.body();
  // Adds to the flag, so a change noted by an earlier sync is not lost.
  proxy.changed |= body != proxy.body;
  proxy.body = body;
  // Compared with the scale last built for, so small changes add up: two steps of 0.00006 on one
  // axis exceed the tolerance together.
  const bool reshaped = edited || distance(proxy.scale, object.worldScale()) > kScaleTolerance;
  if (reshaped) {
    proxy.scale = object.worldScale();
    proxy.form = buildShape(collider.shape(), proxy.scale);
    proxy.probe.setCollisionShape(proxy.form.shape.get());
  }
  proxy.revision = collider.revision_;
  proxy.meshVersion = meshVersionOf(collider.shape());
  proxy.transformVersion = object.transformVersion();
  place(proxy, reshaped);
}

void CollisionSpace::place(Proxy& proxy, bool reshaped) {
  if (!proxy.form.shape) {
    removeLeaf(proxy);
    return;
  }
  Pose pose = proxy.collider->object().pose();
  pose.position = pose.at(proxy.form.offset);
  // Planar shapes share the plane z = 0, so their objects' depths do not keep them apart.
  if (proxy.collider->shape().isPlanar()) pose.position.z = 0;
  const btTransform transform = toBullet(pose);
  if (!reshaped && transform == proxy.transform()) return;

  proxy.probe.setWorldTransform(transform);
  proxy.changed = true;
  // A move of 15 keeps the old start, so the way covers both ends; after one of 25, or for a new
  // leaf, it starts at the new place.
  if (!proxy.leaf || proxy.wayStart.getOrigin().distance(transform.getOrigin()) > kLongestSweep) {
    proxy.wayStart = transform;
  }
  btDbvtVolume way;
  // The box around both ends also holds the straight line between them, so a fast collider is
  // found near things it passed.
  Merge(volumeAt(proxy, proxy.wayStart), volumeAt(proxy, transform), way);
  if (proxy.leaf) {
    tree_.update(proxy.leaf, way);
  } else {
    proxy.leaf = tree_.insert(way, &proxy);
  }
}

void CollisionSpace::removeLeaf(Proxy& proxy) {
  // Clearing the pointer makes a second removal do nothing and lets `place` insert a new leaf
  // later.
  if (proxy.leaf) tree_.remove(std::exchange(proxy.leaf, nullptr));
}

}  // namespace lumbreck
