// The face that every loading screen wears: what is being loaded, a tip, a bar with a small train, and at the end a
// button to go on. It is laid over whatever the panel holds, which stays hidden.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Box;
class Node;
class Text;
}  // namespace ui

struct LoadingTitle {
  std::string mode;
  /// Empty for what is no numbered level.
  std::string level;

  /// "Career07" is "CAREER" and "Level 7"; a name that is no driving level's gets the game's title.
  static LoadingTitle of(std::string_view levelName);
};

class LoadingScreenSkin final : public Component {
 public:
  /// The panel height at which the layout has scale 1.
  static constexpr float RefHeight = 720;
  /// In real time.
  static inline PerRun<float> AutoContinueSeconds{3};

  /// The panel's face, built if it has none yet. Empty unless the panel is a layout rectangle.
  static Ref<LoadingScreenSkin> Apply(Ref<SceneObject> panel);

  void BeginLoading();
  /// The bar never moves back.
  void SetProgress(float value);
  /// Offers the button, which runs `continueAction` once: at a tap, or when the countdown ends.
  void ShowReady(std::function<void()> continueAction);
  bool IsReady() const { return readyUntil.has_value(); }
  /// Names that level from now on, for a panel that is shown before its load is asked for: a second ahead, the
  /// loader's own target would still be the level that is being left.
  void HeadFor(int levelId);

 private:
  void onAfterFrame() override;
  void Continue();
  void countDown(double until);
  void refreshLayout();
  void refreshTitle();

  // loading_screen_layout.cpp
  void build();
  void buildTitle(ui::Node parent);
  void showTitle(const LoadingTitle& title);
  void buildLoadingCard(ui::Node parent);
  void buildReadyPrompt(ui::Node parent);

  Ref<ui::Box> container;
  Ref<ui::Box> titleGroup;
  Ref<ui::Box> chip;
  Ref<ui::Box> bottomGroup;
  Ref<ui::Box> readyGroup;
  Ref<ui::Box> readyButton;
  Ref<ui::Box> track;
  Ref<ui::Box> fill;
  Ref<ui::Box> train;
  Ref<ui::Text> chipText;
  Ref<ui::Text> levelText;
  Ref<ui::Text> tipText;
  Ref<ui::Text> percentText;
  Ref<ui::Text> countdownText;
  /// The children that the panel had before.
  std::vector<Ref<SceneObject>> legacy;

  /// The bar's position as drawn, and as aimed at.
  float shown = 0;
  float target = 0;
  /// The real time at which the prompt continues by itself.
  std::optional<double> readyUntil;
  std::function<void()> onContinue;
  std::optional<std::string> lastName;
  std::optional<std::string> heading;
};

}  // namespace lumbreck
