// Raises the static view over what stands as high as it rides: a road bridge, or the girders of a river bridge.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

struct LevelContext;

/// On the parent of the point that the view follows.
class ViewLift : public Component {
 public:
  void onFrame() override;

  /// How many such things the train is near.
  int obstructions = 0;

 private:
  float riseSpeed_ = 0;
};

void liftStaticViewOver(const LevelContext& level, float from, float to);

}  // namespace lumbreck
