// Teaches the mobile crane: one button at a time is live, until it has been held for that step's time.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Button;
class Image;
}  // namespace ui

class MobileCraneController;

class CraneModeTutorial : public Component {
 public:
  /// The first five are in the order of their pointers.
  enum Key { RopeDown, BodyLeft, ArmBackward, ArmForward, BodyRight, RopeUp, kKeyCount };

  struct Step {
    Key key;
    float holdSeconds;
  };
  static constexpr std::array<Step, 9> kSteps{{{RopeDown, 5.2f},
                                               {BodyLeft, 2.8f},
                                               {ArmBackward, 5},
                                               {BodyLeft, 3.2f},
                                               {ArmForward, 2.4f},
                                               {BodyRight, 5},
                                               {ArmBackward, 2.5f},
                                               {BodyLeft, 2.5f},
                                               {ArmForward, 2.5f}}};

  /// For the press and the release of a key's button.
  void pressDown(Key key) { held_[key] = true; }
  void pressUp(Key key) { held_[key] = false; }
  void OnOffButton();

  /// The step that is being taught, until `TutorialFinish`.
  const Step& step() const { return kSteps.at(step_); }
  /// How much of its time has been held, from 0 to 1.
  float progress() const { return heldSeconds_ / step().holdSeconds; }

  void onStart() override { offerKeys(); }
  void onFrame() override;

  std::array<Ref<ui::Image>, kKeyCount> faces;
  std::array<Ref<ui::Button>, kKeyCount> buttons;
  std::array<Ref<SceneObject>, RopeUp> pointers;
  bool TutorialFinish = false;
  Ref<MobileCraneController> MBCScript;

 private:
  void offerKeys() const;

  std::size_t step_ = 0;
  /// All holding in this step counts together.
  float heldSeconds_ = 0;
  std::array<bool, kKeyCount> held_{};
};

}  // namespace lumbreck
