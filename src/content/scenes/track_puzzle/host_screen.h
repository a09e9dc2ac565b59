// The screen that the two host scenes share, and the few things on it that a level fills in.
#pragma once

#include "engine/ui/builder.h"

namespace lumbreck {
class Camera;
}

namespace lumbreck::track_puzzle {

class LevelManager;
struct ModeRules;

struct HostScreen {
  ui::Node canvas;
  /// Inside the margins, and under the panels.
  ui::Node hud;
  /// The text of the counter at the top right.
  ui::Node counter;
  /// The completion panel's room for stars or a trophy.
  ui::Node prize;
};

/// Builds the controls, the panels and the result camera, and binds them to `manager`.
HostScreen addHostScreen(LevelManager& manager, const ModeRules& rules, bool isPortrait, std::string failureAdvice);
/// A card for the words of a lesson, clear of the tracks that it speaks of. It starts hidden.
ui::Node addLessonNotice(ui::Node parent, std::string text);
/// The label that `showTip` writes to.
ui::Node addTipLabel(ui::Node parent, std::string usualTip);

/// An empty tip leaves the mode's usual one.
void showTip(const std::string& tip);
/// Has the result camera take over from `camera`, and glide to `offset` from `target`.
void aimResultCamera(Camera& camera, SceneObject& target, Vec3 offset);

}  // namespace lumbreck::track_puzzle
