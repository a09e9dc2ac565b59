// The parts that `addDrivingCanvas` puts together, and the measures they share. The canvas is at least 1920 × 1080.
#pragma once

#include "content/scenes/driving/driving_canvas.h"
#include "game/theme/widgets.h"

namespace lumbreck::driving_screen {

/// The height, as a share of the screen's, above which the top banner may lie.
inline constexpr float kUnderBanner = 0.915f;
/// The level's plain lever, which the throttle card outgrows by 15 %.
inline constexpr Vec2 kLeverSize{120, 450};
inline constexpr Vec2 kLeverMiddle{-theme::kMargin - 95, theme::kMargin + 259};

struct Wiring {
  GameMaster& master;
  TrainMove& move;
  CameraControllerScript& cameras;
  DrivingCanvas& screen;
};

/// Places an element by its top edge, just under the banner; `across` is 0 at the left and 1 at the right.
ui::Node hangUnderBanner(ui::Node element, float across, Vec2 position, Vec2 size);

/// Throttle, brake, speed selector, horn, junction buttons and gauges.
void addDrivingControls(ui::Node hud, const Wiring& wiring);
/// Pause and skip, the camera button, the minimap and the signal.
void addSideControls(ui::Node hud, const Wiring& wiring);
/// Notices, hints and the prompt to go on.
void addPrompts(ui::Node hud, const Wiring& wiring);
/// Pause, failure and completion.
void addPanels(ui::Node canvas, const Wiring& wiring);
void addStartScreen(ui::Node canvas, ui::Node hud, const Wiring& wiring);

}  // namespace lumbreck::driving_screen
