// The tour of the controls that a new player is offered: seven hints, three seconds each.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class TutorialScript : public Component {
 public:
  static constexpr int kHintCount = 7;

  void OkBtn_Click();
  /// Ends or declines the tour, for good.
  void FalseTutorial();
  void onStart() override;

  std::array<Ref<SceneObject>, kHintCount> hints;
  /// The offer.
  Ref<SceneObject> BtnDialogue;
  /// Both are hidden when the tour ends.
  Ref<SceneObject> TutAnimatuon;
  Ref<SceneObject> RaceBtnPanel;

 private:
  void showOnly(int hint) const;
  void showNextHint();

  int nextHint_ = 0;
};

}  // namespace lumbreck
