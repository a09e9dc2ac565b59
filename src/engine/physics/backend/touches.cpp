/*
 * Finds which colliders touch and tells their objects about it. find() tests the pairs in which a
 * proxy changed, compares them with current_ to get the pairs that entered and left, carries
 * untouched pairs over, and finally marks the proxies as unchanged. announce() then calls the
 * hooks from those results. A pair is keyed by its two serials, lower first, so that it is found
 * again from either side.
 */
#include "engine/physics/backend/touches.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/rigid_body.h"

namespace lumbreck {
namespace {

constexpr int kMostSweepTests = 32;

struct ContactGatherer : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A positive distance is a gap between the shapes; contacts across more than the allowed gap
    // don't count.
    if (point.getDistance() > m_closestDistanceThreshold) return 0;
    // Bullet may hand over the two objects in swapped order. Turning the normal makes it point
    // from the second collider to the first in both cases.
    const float side = a->getCollisionObject() == first ? 1 : -1;
    contacts.push_back({fromBullet(point.getPositionWorldOnB()), side * fromBullet(point.m_normalWorldOnB)});
    return 0;
  }

  const btCollisionObject* first = nullptr;
  std::vector<ContactPoint> contacts;
};

btVector3 moveOf(const Proxy& proxy) { return proxy.transform().getOrigin() - proxy.wayStart.getOrigin(); }

bool isTriggerPair(const Proxy& first, const Proxy& second) {
  return first.collider->isTrigger() || second.collider->isTrigger();
}

bool isLive(const Ref<Collider>& collider) { return collider && collider->isRunning(); }

}  // namespace

void Touches::find() {
  // Must run before current_ is touched, since a pair is swept or not depending on whether it is
  // in there.
  std::map<Key, Touch> next = testChangedPairs();
  entered_.clear();
  left_.clear();
  for (const auto& [key, touch] : next) {
    if (!current_.contains(key)) entered_.push_back(touch);
  }
  // Pairs that met earlier in the step are announced first: one that began at 0.25 comes before
  // one at 0.5.
  std::ranges::stable_sort(entered_, {}, &Touch::began);

  for (auto& [key, touch] : current_) {
    const Proxy* first = proxyWith(key.first);
    const Proxy* second = proxyWith(key.second);
    // A pair with a proxy that is gone is neither carried over nor listed as left.
    if (!first || !second || next.contains(key)) continue;
    // A changed pair that was tested and not found again has parted. One that was merely passed
    // through leaves now even if both proxies rest. Other pairs keep their contacts without a
    // test.
    if (first->changed || second->changed || touch.isOver) {
      touch.contacts.clear();
      left_.push_back(std::move(touch));
    } else {
      next.emplace(key, std::move(touch));
    }
  }
  current_ = std::move(next);

  for (const auto& proxy : space_.proxies()) {
    // Comes last, because the tests and the loop above read both values. The next way starts here.
    if (std::exchange(proxy->changed, false)) proxy->wayStart = proxy->transform();
  }
}

// A new pair is in current_ too, so it gets its enter and its first stay in the same round. Hooks
// run while these containers are walked, so nothing they set off may call find().
void Touches::announce() {
  for (const Touch& touch : left_) tell(touch, Phase::Exit);
  for (const Touch& touch : entered_) tell(touch, Phase::Enter);
  for (const auto& [key, touch] : current_) tell(touch, Phase::Stay);
}

bool Touches::mayTouch(const Proxy& first, const Proxy& second) const {
  if (first.body == second.body) return false;
  if (!layers_.allow(first.collider->object().layer(), second.collider->object().layer())) return false;
  const ColliderShape& a = first.collider->shape();
  const ColliderShape& b = second.collider->shape();
  // Planar shapes meet planar ones alone, and two concave shapes are not tested against each
  // other.
  if (a.isPlanar() != b.isPlanar() || (a.isConcave() && b.isConcave())) return false;
  if (!a.isConcave() && !b.isConcave()) return true;
  // A solid concave shape needs a dynamic partner: a kinematic box on a mesh floor is not
  // reported, a dynamic one is. With a trigger involved, meshes count but terrain does not.
  if (!isTriggerPair(first, second)) return first.isDynamic() || second.isDynamic();
  return a.kind != ColliderShape::Kind::Terrain && b.kind != ColliderShape::Kind::Terrain;
}

std::map<Touches::Key, Touches::Touch> Touches::testChangedPairs() {
  std::map<Key, Touch> found;
  for (const auto& proxy : space_.proxies()) {
    if (!proxy->changed || !proxy->leaf) continue;
    for (Proxy* other : space_.near(proxy->leaf->volume)) {
      const bool isOlder = other->serial <= proxy->serial;
      // With serials 3 and 7 both changed, the pair is tested from 3 and skipped from 7. If 7
      // alone changed, it is tested from there, with 3 still as the first. This also skips the
      // proxy itself.
      if (isOlder && other->changed) continue;  // tested from its side already
      Proxy& first = isOlder ? *other : *proxy;
      Proxy& second = isOlder ? *proxy : *other;
      if (!mayTouch(first, second)) continue;
      const Key key{first.serial, second.serial};
      if (auto touch = test(first, second, !current_.contains(key))) found.emplace(key, std::move(*touch));
    }
  }
  return found;
}

std::optional<Touches::Touch> Touches::test(Proxy& first, Proxy& second, bool sweep) {
  Touch touch{first.collider, second.collider, isTriggerPair(first, second)};
  // Triggers need a real overlap, while solids already touch across a small gap.
  const float gap = touch.isTrigger ? 0 : CollisionSpace::kContactGap;
  touch.contacts = contactsAt(first, second, 1, gap);

  // Movement relative to each other is what counts: two colliders that travel together have no way
  // to sweep.
  const float way = sweep ? (moveOf(first) - moveOf(second)).length() : 0;
  const float stride = std::min(first.form.thickness, second.form.thickness);
  // A way of 2 with a stride of 0.5 gives 4 tests: the end, done above, and the fractions 0.25,
  // 0.5 and 0.75. A mesh or terrain has infinite thickness, so the other side sets the stride.
  const int tests = std::min(static_cast<int>(std::ceil(way / stride)), kMostSweepTests);
  for (int index = 1; index < tests; ++index) {
    const float fraction = static_cast<float>(index) / static_cast<float>(tests);
    std::vector<ContactPoint> onTheWay = contactsAt(first, second, fraction, gap);
    if (onTheWay.empty()) continue;
    // The earliest contact wins and replaces those at the end. If there were none at the end, the
    // pair met and parted within the step.
    touch.began = fraction;
    touch.isOver = touch.contacts.empty();
    touch.contacts = std::move(onTheWay);
    break;
  }
  if (touch.contacts.empty()) return std::nullopt;
  return touch;
}

std::vector<ContactPoint> Touches::contactsAt(Proxy& first, Proxy& second, float fraction, float gap) {
  const auto standIn = [fraction](btCollisionObject& object, const Proxy& proxy) {
    object.setCollisionShape(proxy.form.shape.get());
    object.setWorldTransform(proxy.transform());
    // Steps back from the end of the way: at fraction 0.25 of a move of 4, the shape stands 3
    // short of its end. Its rotation is the final one throughout.
    object.getWorldTransform().getOrigin() -= moveOf(proxy) * (1 - fraction);
  };
  btCollisionObject a;
  btCollisionObject b;
  standIn(a, first);
  standIn(b, second);
  ContactGatherer gatherer;
  gatherer.first = &a;
  gatherer.m_closestDistanceThreshold = gap;
  tester_.contactPairTest(&a, &b, gatherer);
  return std::move(gatherer.contacts);
}

const Proxy* Touches::proxyWith(std::uint64_t serial) const {
  const auto& proxies = space_.proxies();
  // The binary search relies on the proxies being sorted by serial.
  const auto found = std::ranges::lower_bound(proxies, serial, {}, [](const auto& proxy) { return proxy->serial; });
  return found != proxies.end() && (*found)->serial == serial ? found->get() : nullptr;
}

void Touches::tell(const Touch& touch, Phase phase) {
  // Once a pair is announced both sides hear of it, even if the first switches the second off.
  if (!isLive(touch.first) || !isLive(touch.second)) return;
  // Both sides' listeners are gathered before the first hook runs, as a hook may change what the
  // colliders belong to. They are plain pointers, so the objects must outlast these calls.
  SceneObject* listeners[2][2] = {};
  for (const int side : {0, 1}) {
    const Collider& collider = side == 0 ? *touch.first : *touch.second;
    const Ref<RigidBody> body = collider.body();
    listeners[side][0] = &collider.object();
    // Left null when the body sits on the collider's own object, which would otherwise hear of the
    // touch twice.
    listeners[side][1] = body && &body->object() != &collider.object() ? &body->object() : nullptr;
  }
  for (const int side : {0, 1}) {
    for (SceneObject* object : listeners[side]) {
      if (object) tellObject(*object, touch, side == 0, phase);
    }
  }
}

void Touches::tellObject(SceneObject& object, const Touch& touch, bool isFirst, Phase phase) {
  // Indexed by phase, so the order of the hooks has to match that of Phase.
  static constexpr std::array kTriggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay,
                                            &Component::onTriggerExit};
  static constexpr std::array kCollisionHooks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                              &Component::onCollisionExit};
  const Hook hook = touch.isTrigger ? Hook::Trigger : Hook::Collision;
  if (!object.isActive() || !object.hasHook(hook)) return;

  Collision collision{isFirst ? *touch.second : *touch.first};
  if (!touch.isTrigger) collision.contacts = touch.contacts;
  // The stored normals point to the first collider. Flipped for the second, they point from the
  // other collider to the listener on both sides.
  for (ContactPoint& contact : collision.contacts) contact.normal *= isFirst ? 1.f : -1.f;
  // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
  for (std::size_t index = 0; index < object.components().size(); ++index) {
    Component& component = *object.components()[index];
    // Checked right before the call, since an earlier hook in this loop may have begun to destroy
    // the component.
    if (!component.type().has(hook) || component.isDestroying()) continue;
    Faults::guard(component.id(), touch.isTrigger ? "a trigger hook" : "a collision hook", [&] {
      if (touch.isTrigger) {
        (component.*kTriggerHooks[static_cast<int>(phase)])(collision.other);
      } else {
        (component.*kCollisionHooks[static_cast<int>(phase)])(collision);
      }
    });
  }
}

}  // namespace lumbreck
