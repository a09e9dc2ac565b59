// Raises the outside views over a road bridge, which spans the whole line as high as they ride.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

struct LevelContext;

/// On the parent of the point that a view follows or circles.
class ViewLift : public Component {
 public:
  void onFrame() override;

  /// How many such things the train is near.
  int obstructions = 0;

 private:
  float riseSpeed_ = 0;
};

void liftViewsOver(const LevelContext& level, float from, float to);

}  // namespace lumbreck
