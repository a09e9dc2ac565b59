// The comfort bar with the career's clock, beside the pause button.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace lumbreck {

namespace ui {
class Text;
}

class PassengerComfortUI final : public Component {
 public:
  /// The display under `hudParent`, built if there is none; empty without a parent.
  static Ref<PassengerComfortUI> AttachToCanvas(Ref<SceneObject> hudParent);

  /// White, rounded and nine-sliced with a border of 10, to be tinted: the ground of the career's pills and panels.
  static ui::SpritePtr GetPillSprite();
  /// "Frame", "Timer", "Title" or "Fill": the art under "PassengerComfort/", or else a drawn one.
  static ui::SpritePtr GetHudSprite(std::string_view style);
  static ui::SpritePtr GetGradientBarSprite() { return GetHudSprite("Fill"); }

  void SetMission(std::string_view title, float target);
  void SetVisible(bool visible);
  void UpdateDisplay(float comfortPercent, std::string_view warningReason);
  void UpdateTimer(float remainingSeconds);
  /// Stays until the display is next updated.
  void NotifyTimerExpired();
  /// For a level that scores comfort but has no result card.
  void ShowMissionCompleteBadge(Ref<SceneObject> missionCompletePanel, float finalComfort, int bonusCoins,
                                std::string_view ratingLabel) const;

  void onAfterFrame() override;

  /// Only a display that a level brings along has these.
  Ref<ui::Text> comfortPercentText;
  Ref<ui::Text> missionTitleText;
  Ref<ui::Text> missionTargetText;
  Color roughColor{0.94f, 0.27f, 0.27f, 1};
  Color bumpyColor{0.96f, 0.62f, 0.04f, 1};
  Color smoothColor{0.13f, 0.77f, 0.37f, 1};
  float hudScale = 1.2f;
  float gapToPauseButton = 14;

 private:
  void BuildUIHierarchy();
  void EnsureTimerPanel();
  void findPauseButton();
  Color timerColor(float remainingSeconds) const;

  Ref<ui::Image> comfortBarFill;
  Ref<ui::Text> timerValueText;
  Ref<ui::Text> warningToastText;
  Ref<ui::Box> pauseButton;
  double nextPauseSearch = 0;
};

}  // namespace lumbreck
