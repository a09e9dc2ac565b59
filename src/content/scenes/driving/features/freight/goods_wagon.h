// A wagon of a cargo level as it looks on the way, and once its load stands beside it.
#pragma once

#include "content/models/trains/wagon_model.h"

namespace lumbreck {

/// A flat or an open wagon carries pallets.
SceneObject& addLoadedWagon(SceneObject& parent, WagonKind kind, int variant);
/// `outward` is +1 to put the load down on the wagon's right, and −1 on its left.
SceneObject& addUnloadedWagon(SceneObject& parent, WagonKind kind, int variant, float outward);

/// Remembers what a coupled wagon is, for the yard that unloads it.
class GoodsWagon : public Component {
 public:
  GoodsWagon(WagonKind kind, int variant) : kind(kind), variant(variant) {}

  WagonKind kind;
  int variant;
};

}  // namespace lumbreck
