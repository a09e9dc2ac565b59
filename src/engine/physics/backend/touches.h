// Which colliders touch, step by step, and the hooks that follow. Only pairs in which something moved are tested again,
// so a level full of waiting triggers costs next to nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/backend/collision_space.h"

class btCollisionWorld;

namespace lumbreck {

class Touches {
 public:
  /// `tester` lends its pair tests; the colliders need not be in it.
  Touches(CollisionSpace& space, const LayerRules& layers, btCollisionWorld& tester)
      : space_(space), layers_(layers), tester_(tester) {}

  /// Finds what has begun and ended since the last call. The space must be in sync.
  void find();
  /// Calls the hooks for what `find` found.
  void announce();

 private:
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Touch {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
    /// With normals that point away from `second`.
    std::vector<ContactPoint> contacts;
    /// How far through the step's movement they first met, 0..1.
    float began = 1;
    /// They only brushed past each other, and are apart again.
    bool isOver = false;
  };

  bool mayTouch(const Proxy& first, const Proxy& second) const;
  std::map<Key, Touch> testChangedPairs();
  std::optional<Touch> test(Proxy& first, Proxy& second, bool sweep);
  std::vector<ContactPoint> contactsAt(Proxy& first, Proxy& second, float fraction, float gap);
  const Proxy* proxyWith(std::uint64_t serial) const;
  static void tell(const Touch& touch, Phase phase);
  static void tellObject(SceneObject& object, const Touch& touch, bool isFirst, Phase phase);

  CollisionSpace& space_;
  const LayerRules& layers_;
  btCollisionWorld& tester_;
  std::map<Key, Touch> current_;
  std::vector<Touch> entered_;
  std::vector<Touch> left_;
};

}  // namespace lumbreck
