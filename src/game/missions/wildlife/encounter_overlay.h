// What the screen shows of a wildlife encounter: the red vignette, the black bars, the call for the horn, the result.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Box;
class Image;
class Text;
}  // namespace ui

class TrainMove;

/// It moves in real time, and only when it is updated.
class EncounterOverlay final : public Component {
 public:
  /// Its prompt sounds the horn of `movement`; that and `hornButton` may be empty.
  static EncounterOverlay& BuildPresentation(Ref<TrainMove> movement, Ref<ui::Box> hornButton, bool letterbox);

  void UpdatePresentation(bool inDanger, bool showsBars);
  /// Takes the prompt and the ring away, and gives the horn button its size back.
  void endHornPrompt();
  void ShowPopup(std::string text, Color color);

  void onAfterFrame() override;
  void onDisable() override { RestoreHornButton(); }
  void onDestroy() override;

 private:
  void RestoreHornButton();
  void callForHorn(float pulse);
  void ringHornButton();
  void animatePopup();

  Ref<ui::Image> vignette;
  Ref<SceneObject> letterbox_;
  Ref<ui::Box> topBar;
  Ref<ui::Box> bottomBar;
  Ref<SceneObject> prompt;
  Ref<ui::Text> promptLabel_;
  Ref<ui::Image> ring;
  Ref<ui::Box> hornButton_;
  Vec3 hornButtonScale{1};
  Ref<SceneObject> popup;
  Ref<ui::Text> popupText;
  double popupShownAt = 0;
};

}  // namespace lumbreck
