// Brings a computer-driven train gently to rest before the end of its run.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

/// Sits beside the train's follower.
class AiTrainTerminus : public Component {
 public:
  explicit AiTrainTerminus(float metres) : metresLeft_(metres) {}

  void onFrame() override;

 private:
  float metresLeft_;
};

}  // namespace lumbreck
