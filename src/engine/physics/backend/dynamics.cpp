/*
 * Runs the dynamic bodies through a Bullet world, one step at a time. step() first brings the
 * world in line with the game: syncBodies() drops ended bodies and creates or removes their
 * simulated halves, and syncObstacles() does the same for the solid colliders that Bullet does not
 * move. Then the bodies hand their input to Bullet, the world steps, and the bodies read the
 * results back. show() later places objects between the last two states.
 */
#include "engine/physics/backend/dynamics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>

#include "engine/physics/backend/simulated_body.h"

namespace lumbreck {
namespace {

/// Contact caches set aside ahead of need; more come from the heap. Bullet's default takes several megabytes.
constexpr int kPooledContacts = 128;

/// Bodies carry their layer as their user index.
class LayeredDispatcher : public btCollisionDispatcher {
 public:
  LayeredDispatcher(btCollisionConfiguration& configuration, const LayerRules& layers)
      : btCollisionDispatcher(&configuration), layers_(layers) {}

  // The user indices must be up to date before the world steps; Obstacle::follow() and
  // SimulatedBody see to that.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && layers_.allow(a->getUserIndex(), b->getUserIndex());
  }

 private:
  const LayerRules& layers_;
};

btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

// The result keeps the order of the space's proxies, which is by rising serial; syncObstacles()
// builds on that.
std::vector<const Proxy*> solidsOf(const CollisionSpace& space) {
  std::vector<const Proxy*> solids;
  for (const auto& proxy : space.proxies()) {
    const Collider& collider = *proxy->collider;
    if (proxy->leaf && !collider.isTrigger() && !collider.shape().isPlanar()) solids.push_back(proxy.get());
  }
  return solids;
}

}  // namespace

struct Dynamics::Bullet {
  explicit Bullet(const LayerRules& layers) : dispatcher(configuration, layers) {
    world.setGravity({0, 0, 0});  // each body applies its own
    // Bullet then refreshes the bounds of active objects alone, so an obstacle that moves has to
    // update its own.
    world.setForceUpdateAllAabbs(false);
  }

  // The world points at the four members before it, so it must stay last: it is built after them
  // and destroyed ahead of them.
  btDefaultCollisionConfiguration configuration{smallPools()};
  LayeredDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A solid collider that the simulation does not move. A kinematic one passes its speed on to what it hits.
class Dynamics::Obstacle {
 public:
  Obstacle(const Proxy& proxy, btDiscreteDynamicsWorld& world)
      : shape_(proxy.form.shape), isKinematic_(proxy.body), body_(0, nullptr, shape_.get()), world_(world) {
    // Placed before the kinematic flag is set, so that Bullet takes this as the previous placement
    // too and sees no leap from the origin.
    body_.setCenterOfMassTransform(proxy.transform());
    if (isKinematic_) body_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world_.addRigidBody(&body_);
  }
  Obstacle(const Obstacle&) = delete;
  Obstacle& operator=(const Obstacle&) = delete;
  ~Obstacle() { world_.removeRigidBody(&body_); }

  // A new shape, or a body gained or lost, calls for a new obstacle; other changes go through
  // follow().
  bool suits(const Proxy& proxy) const { return shape_ == proxy.form.shape && isKinematic_ == bool(proxy.body); }

  void follow(const Proxy& proxy) {
    body_.setUserIndex(proxy.collider->object().layer());
    // Bullet multiplies the two sides' frictions.
    body_.setFriction(std::sqrt(proxy.collider->friction));
    const bool moved = !(body_.getWorldTransform() == proxy.transform());
    // Bullet works out a kinematic body's speed from its last two placements, but skips sleeping
    // ones. An obstacle at rest therefore sleeps, and its old speed is cleared by hand below, or
    // it would go on pushing what it touches.
    if (isKinematic_) body_.forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (!moved) {
      body_.setLinearVelocity({0, 0, 0});
      body_.setAngularVelocity({0, 0, 0});
      return;
    }
    body_.setWorldTransform(proxy.transform());
    world_.updateSingleAabb(&body_);
  }

 private:
  // Declared ahead of body_, which is constructed with this shape and must not outlive it.
  std::shared_ptr<btCollisionShape> shape_;
  bool isKinematic_;
  btRigidBody body_;
  btDiscreteDynamicsWorld& world_;
};

Dynamics::Dynamics(const CollisionSpace& space, const LayerRules& layers)
    : space_(space), bullet_(std::make_unique<Bullet>(layers)) {}

// The entries and obstacles are declared after bullet_ and so go first, which lets them take their
// bodies out of a world that still exists.
Dynamics::~Dynamics() = default;

btCollisionWorld& Dynamics::world() { return bullet_->world; }

// The flag on the body keeps it from being listed twice. Its simulated half is made at the next
// step.
void Dynamics::add(RigidBody& body) {
  if (!std::exchange(*body.inWorld_, true)) entries_.push_back({body});
}

void Dynamics::step(float seconds) {
  if (!syncBodies()) {
    obstacles_.clear();
    return;
  }
  const std::vector<const Proxy*> solids = solidsOf(space_);
  syncObstacles(solids);
  std::vector<const Proxy*> parts;
  for (const Entry& entry : entries_) {
    if (!entry.simulated) continue;
    parts.clear();
    // A body's own convex colliders become its parts. Concave ones are left out, as Bullet does
    // not simulate moving concave shapes.
    std::ranges::copy_if(solids, std::back_inserter(parts), [&](const Proxy* proxy) {
      return proxy->body.id() == entry.body.id() && !proxy->collider->shape().isConcave();
    });
    entry.simulated->beforeStep(parts, space_, seconds);
  }
  // With 0 substeps Bullet takes the whole time as a single step, instead of cutting it into fixed
  // pieces and keeping a remainder.
  bullet_->world.stepSimulation(seconds, 0);
  for (const Entry& entry : entries_) {
    if (entry.simulated) entry.simulated->afterStep();
  }
}

void Dynamics::show(float fraction) {
  for (const Entry& entry : entries_) {
    // The body may have ended or turned kinematic since the last step, while its simulated half is
    // still there.
    if (entry.simulated && entry.body && !entry.body->isKinematic) entry.simulated->show(fraction);
  }
}

bool Dynamics::syncBodies() {
  std::erase_if(entries_, [](const Entry& entry) {
    // Clearing the flag lets add() list the body again if it comes back.
    if (entry.body && !entry.body->isRunning()) *entry.body->inWorld_ = false;
    return !entry.body || !entry.body->isRunning();
  });
  bool anyDynamic = false;
  for (Entry& entry : entries_) {
    RigidBody& body = *entry.body;
    // A kinematic body stays listed, so that it can turn dynamic again at a later step.
    if (body.isKinematic) {
      entry.simulated.reset();
      body.velocity = body.angularVelocity = {};
    } else if (!entry.simulated) {
      entry.simulated = std::make_unique<SimulatedBody>(body, bullet_->world);
    }
    anyDynamic |= !body.isKinematic;
  }
  return anyDynamic;
}

void Dynamics::syncObstacles(const std::vector<const Proxy*>& solids) {
  decltype(obstacles_) kept;
  for (const Proxy* proxy : solids) {
    if (proxy->isDynamic()) continue;
    // Obstacles still in use move over to the new map. Those left behind are destroyed when it
    // replaces the old one, and so leave the world. Serials rise along solids, which makes the end
    // the right place to insert.
    auto known = obstacles_.extract(proxy->serial);
    const auto place =
        known && known.mapped()->suits(*proxy)
            ? kept.insert(kept.end(), std::move(known))
            : kept.emplace_hint(kept.end(), proxy->serial, std::make_unique<Obstacle>(*proxy, bullet_->world));
    place->second->follow(*proxy);
  }
  obstacles_ = std::move(kept);
}

}  // namespace lumbreck
