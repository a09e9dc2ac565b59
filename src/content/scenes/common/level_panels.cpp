/*
 * Composes the three panels from one layout: a dialog whose height is summed from its rows, with
 * the onward button above a row that Menu and Restart share. After a failure the way onward is the
 * restart itself, so one button fills both roles and Menu keeps the whole lower row. The two
 * result panels also carry a jingle on their root, which plays when that root is enabled.
 */
#include "content/scenes/common/level_panels.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

using theme::Icon;
using theme::Style;

constexpr float kWidth = 800;
constexpr float kGap = 24;
constexpr float kButtonHeight = 116;
constexpr float kTitleAndMargins = 160;

struct Onward {
  const char* name;
  const char* caption;
  Icon icon;
};

/// The way onward takes the upper row of buttons, and the others share the lower one.
LevelPanel addPanel(ui::Node canvas, std::string name, std::string title, float contentHeight, const Onward& way) {
  // The gap above the content counts only if there is content: the pause panel is 160 + 0 + 232 +
  // 24 = 416 high, the failure panel 160 + 240 + 232 + 24 + 24 = 680.
  const float height = kTitleAndMargins + contentHeight + 2 * kButtonHeight + kGap + (contentHeight > 0 ? kGap : 0);
  const theme::Dialog dialog = theme::dialog(canvas, std::move(name), std::move(title), {kWidth, height});
  const ui::Node onward = theme::button(dialog.body, way.name, way.caption, Style::Primary, way.icon)
                              .edge(ui::kBottom, kButtonHeight, kButtonHeight + kGap);
  const ui::Node lower = dialog.body.child("Buttons").edge(ui::kBottom, kButtonHeight);
  const ui::Node menu = theme::button(lower, "MenuBtn", "Menu", Style::Plain, Icon::Home).inset({});
  const ui::Node content = dialog.body.child("Content").edge(ui::kTop, contentHeight);
  // Here `restart` and `onward` are the same node, so a caller that binds a handler to each of
  // them binds both to one button.
  if (way.icon == Icon::Restart) return {dialog.root, content, onward, menu, onward};

  // Menu gives up the right half of the row; each button stops 12 short of the middle, which
  // leaves the gap of 24.
  menu.stretch(ui::kBottomLeft, ui::kTop, {}, {-kGap / 2, 0});
  const ui::Node restart = theme::button(lower, "RestartBtn", "Restart", Style::Plain, Icon::Restart)
                               .stretch(ui::kBottom, ui::kTopRight, {kGap / 2, 0});
  return {dialog.root, content, restart, menu, onward};
}

void addJingle(const LevelPanel& panel, sounds::Path path) {
  AudioSource& source = sounds::addSource(panel.root.object(), path);
  source.playOnEnable = true;
  // Lets the jingle sound while the listener is paused.
  source.ignoreListenerPause = true;
}

}  // namespace

LevelPanel addPausePanel(ui::Node canvas) {
  return addPanel(canvas, "PausePanel", "Paused", 0, {"ResumeBtn", "Resume", Icon::Play});
}

LevelPanel addFailurePanel(ui::Node canvas, std::string advice) {
  const LevelPanel panel =
      addPanel(canvas, "FailedPanel", "Level failed", 240, {"RestartBtn", "Restart", Icon::Restart});
  panel.content.icon("Sign", theme::icon(Icon::Warning), theme::kBad).at(ui::kTop, {}, Vec2(120));
  theme::label(panel.content, "Advice", std::move(advice), theme::kBodySize, theme::kMutedText).edge(ui::kBottom, 110);
  addJingle(panel, sounds::kLevelLost);
  return panel;
}

LevelPanel addCompletionPanel(ui::Node canvas, float contentHeight) {
  const LevelPanel panel =
      addPanel(canvas, "CompletePanel", "Level complete!", contentHeight, {"NextBtn", "Next", Icon::Next});
  addJingle(panel, sounds::kLevelWon);
  return panel;
}

}  // namespace lumbreck
