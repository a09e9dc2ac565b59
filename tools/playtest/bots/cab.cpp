/*
 * Turns a driver's wishes into touches on the screen's controls. The present state is read
 * straight from the game's objects, but changed only through the Player. The actions check that
 * state or the control's reach first, so a bot can repeat the same wish on each call until it
 * comes true.
 */
#include "playtest/bots/cab.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/train/aids/stop_brake_assist.h"
#include "game/train/speed_ladder.h"
#include "game/train/train_move.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr int kBrakeFinger = 1;
constexpr std::string_view kBrakeButton = "BrakeBtn";
constexpr std::string_view kHornButton = "HornBtn";
constexpr std::string_view kHornPrompt = "HornPrompt";
constexpr std::string_view kMultiplierButton = "SpeedBtn";

}  // namespace

void Cab::selectBand(int band) {
  const ui::Scrollbar& lever = *TrainMove::_instance->ScrollbarSize;
  if (throttleBandOf(lever.value()) == band || !Player::reach(lever.object())) return;
  // Idle is asked for with half a band to spare, so that the lever really comes to its stop.
  const float wanted = (static_cast<float>(band) - 0.5f) / kTopBand;
  // The handle fills part of its track, so it can move only over the rest: a track 200 high with a
  // handle size of 0.2 leaves 160, and raising the value by 0.25 takes a drag of 40.
  const float travel = ui::Box::of(*lever.handle->object().parent()).screenRect().size().y * (1 - lever.handleSize);
  const Vec2 grip = lever.handle->screenRect().center();
  player_.press(grip);
  player_.move(grip + Vec2(0, (wanted - lever.value()) * travel));
  player_.release();
}

void Cab::holdBrake(bool held) {
  if (held == holdsBrake_) return;
  if (held) {
    const std::optional<Vec2> point = Player::reach(kBrakeButton);
    // The flag stays false when the button is out of reach, so the next call tries again.
    if (!point) return;
    player_.press(*point, kBrakeFinger);
  } else {
    player_.release(kBrakeFinger);
  }
  holdsBrake_ = held;
}

bool Cab::isAskedToBrake() {
  const Ref<StopBrakeAssist> assist = Scenes::find<StopBrakeAssist>();
  return assist && assist->asksForBrake();
}

void Cab::answerCallForHorn() {
  if (Player::canTap(kHornPrompt) && Player::canTap(kHornButton)) player_.tap(kHornButton);
}

void Cab::chooseSide(JunctionSide side) {
  const GameMaster& master = *GameMaster::_instance;
  const bool right = side == JunctionSide::Right;
  if (master.Right != right) tapIfReachable((right ? master.RightIndicator : master.LeftIndicator)->object());
}

void Cab::selectMultiplier(int multiplier) {
  // One tap a call at most; the caller repeats it until the value matches.
  if (TrainMove::_instance->speedxvalue == static_cast<float>(multiplier)) return;
  if (Player::canTap(kMultiplierButton)) player_.tap(kMultiplierButton);
}

void Cab::answerPrompts() {
  if (StationOpeningCutscene::isAnyPlaying() && Player::canTap("SkipFilmBtn")) player_.tap("SkipFilmBtn");
  const GameMaster& master = *GameMaster::_instance;
  const Ref<SceneObject> skip = master.camctrlr_script ? master.camctrlr_script->SkipBtn : nullptr;
  // Any of the three may be null or inactive, and each is tried in turn within the one call.
  for (const Ref<SceneObject>& prompt : {master.LoadingScreen, skip, master.continue_panel}) {
    if (!prompt || !prompt->isActive()) continue;
    if (const Ref<ui::Button> button = prompt->findInTree<ui::Button>()) tapIfReachable(button->object());
  }
}

bool Cab::tapIfReachable(const SceneObject& control) {
  if (!Player::reach(control)) return false;
  player_.tap(control);
  return true;
}

}  // namespace lumbreck
