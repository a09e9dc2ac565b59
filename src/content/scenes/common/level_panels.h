// The pause, failure and completion panels of the side modes. They fit an upright screen as well as a wide one.
#pragma once

#include <string>

#include "engine/ui/builder.h"

namespace lumbreck {

/// Starts hidden. The caller binds the buttons.
struct LevelPanel {
  ui::Node root;
  /// The room between the title and the buttons.
  ui::Node content;
  ui::Node restart;
  ui::Node menu;
  /// What the panel leads to: "ResumeBtn", "NextBtn", or after a failure the same as `restart`.
  ui::Node onward;
};

LevelPanel addPausePanel(ui::Node canvas);
/// `advice` is the text "Advice". Both result panels play their jingle when shown.
LevelPanel addFailurePanel(ui::Node canvas, std::string advice);
/// `content` is 728 wide and `contentHeight` high.
LevelPanel addCompletionPanel(ui::Node canvas, float contentHeight);

}  // namespace lumbreck
