// Draws the driving screen's sprites ahead of need, one a frame, so that the first level does not stall on all of them.
#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace lumbreck {

class HudArtWarmUp final : public Component {
 public:
  void onFrame() override;

 private:
  std::size_t next_ = 0;
};

}  // namespace lumbreck
