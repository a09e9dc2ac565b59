// Turns the screen at the tap of a button.
#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace lumbreck {

class OrientationManager final : public Component {
 public:
  void SetPortrait() { startSequence(ChangeOrientation(Orientation::Portrait)); }
  void SetLandscape() { startSequence(ChangeOrientation(Orientation::LandscapeLeft)); }

 private:
  static Sequence ChangeOrientation(Orientation orientation);
};

}  // namespace lumbreck
