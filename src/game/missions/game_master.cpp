// The mission manager's life in the frame loop: start, readouts, the poll and the crossing camera.
#include "game/missions/game_master.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/input_dispatcher.h"
#include "engine/ui/text.h"
#include "game/levels/level_identity.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/hud/hud_button_skin.h"
#include "game/presentation/hud/hud_signal_light.h"
#include "game/presentation/hud/speedometer_skin.h"
#include "game/presentation/look/look.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/services/ads_caller_manager.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"
#include "game/world/traffic/traffic_car_collision.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kFrozenTimeScale = 0.01f;
constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kStopToDoorsSeconds = 0.5f;
/// In units a second: a train this fast has left its stop.
constexpr float kUnderWaySpeed = 1;
/// Levels up to this one begin with boarding at a platform.
constexpr int kLastBoardingLevel = 45;
constexpr float kBoardingOpenSeconds = 1;
constexpr float kBoardingCloseSeconds = 13;

// A speed of 10 units reads as 90 km/h.
constexpr float kKphPerSpeedUnit = 2.5f * 3.6f;
/// The gauge's fill for each unit that the train covers in a step.
constexpr float kGaugeFillPerUnit = 100.f * 5 / 210;
/// The gauge shows kilometres to a tenth, cut down rather than rounded, so that it reads 0.0 only near the station.
constexpr float kMetresPerShownStep = 100;
constexpr float kMetresPerKilometre = 1000;

/// The levels that still teach stopping warn while the gauge shows this distance.
constexpr LevelRange kReduceSpeedLevels{2, 4};
constexpr float kReduceSpeedMetres = 400;
constexpr float kReduceSpeedSeconds = 1.5f;

constexpr float kCrossingCameraSpeed = 5;
// The rate is a share of the remaining gap, not degrees: at 3 a second, a frame of 0.02 seconds
// closes 6 percent of it. Going from 60 to 30 degrees, the first such frame takes off 1.8 degrees
// and later ones less.
struct Zoom {
  float fieldOfView;
  float perSecond;
};
constexpr Zoom kZoomOnHerd{30, 3};
constexpr Zoom kZoomBack{60, 7};

void flyTowards(SceneObject& camera, const SceneObject& place, Zoom zoom) {
  // The position moves at a constant speed and stops at the place, while the field of view eases
  // towards its target.
  camera.setPosition(moveTowards(camera.position(), place.position(), kCrossingCameraSpeed * Time::delta()));
  float& fieldOfView = camera.get<Camera>()->fieldOfView;
  fieldOfView = lerp(fieldOfView, zoom.fieldOfView, zoom.perSecond * Time::delta());
}

}  // namespace

void GameMaster::onWake() {
  if (const auto dispatcher = Scenes::find<ui::InputDispatcher>(Include::Inactive))
    dispatcher->object().setActive(true);
  Time::setScale(1);
  // PrecisionParkingZone reaches the career tracker through this instance, and skips the record
  // while it is empty.
  _instance = this;
  if (RightIndicator) rightbtnanim = RightIndicator->object().get<Animator>();
  if (LeftIndicator) leftbtnanim = LeftIndicator->object().get<Animator>();
  showSelectedTrain();
}

void GameMaster::showSelectedTrain() {
  const int train = selectedTrain();
  for (int rig = 0; rig < kRigCount; ++rig) setActiveIfSet(TrainModels[rig], rig == train);
  for (const Ref<SceneObject>& group : StaticPassangers) setActiveIfSet(group, false);
  setActiveIfSet(StaticPassangers[train < std::ssize(StaticPassangers) ? train : 0], true);
}

void GameMaster::onStart() {
  SpeedometerSkin::Apply(this);
  DistanceGaugeSkin::Apply(this);
  HudButtonSkin::Apply(this);
  HudSignalLight::Apply(this);
  IsAlreadyPaused = false;
  // The failure flags are cleared before polling starts. The traffic flag belongs to the class,
  // not to an object of this level, so one left set by an earlier run would fail the new one at
  // its first poll.
  MissionFailReason::Clear();
  TrafficCarCollision::MissionFailedBool = false;
  if (const auto rules = GetActiveTrainCollisionScript()) rules->MissionFailedBool = false;
  hidePanels();
  Device::stopActivityIndicator();
  Prefs::setInt("Next", 0);
  setUpControls();
  trainmoveScriipt = Scenes::find<TrainMove>();
  SetupPassengerComfort();
  DovuraDozuzLook::Install(this);

  if (LevelIdentity::CurrentId() <= kLastBoardingLevel) {
    invokeAfter(kBoardingOpenSeconds, &GameMaster::DoorsOpenAll);
    invokeAfter(kBoardingCloseSeconds, &GameMaster::DoorsClosedAll);
  }
  showsmallbanners();
  startSequence(callfierbase("start_" + LevelIdentity::CurrentName()));
  Screen::setKeptAwake(true);
  startPolling();
  // Time stops at the end of the set-up, and startcontinueBtn_click sets it going again.
  Time::setScale(0);
}

void GameMaster::startPolling() { invokeRepeating(kFirstPollSeconds, kPollSeconds, &GameMaster::checkrepeat); }

void GameMaster::hidePanels() {
  // Shown for a moment, so that what is on them wakes with the level.
  for (const Ref<SceneObject>& panel : {MissionFailed, MissionComplete, PausePanel}) panel->setActive(true);
  RectHideBannerGMS();
  for (const Ref<SceneObject>& panel : {MissionFailed, MissionComplete, PausePanel}) panel->setActive(false);
  setActiveIfSet(RateUs_Panel, false);
}

void GameMaster::setUpControls() {
  RightIndicator->onClick.subscribe(this, &GameMaster::TrainMoveRight);
  LeftIndicator->onClick.subscribe(this, &GameMaster::TrainMoveLeft);
  showTurnLamp(JunctionSide::Right, false);
  showTurnLamp(JunctionSide::Left, false);
  // The distance at the start becomes the slider's maximum, so the slider begins at its full value
  // and falls as the station comes nearer. Both objects must be set in every level.
  Distance = TotalDistnace = distance(TrainObj->position(), TargetObj->position());
  DistanceScrolbar->maxValue = Distance;
}

void GameMaster::startcontinueBtn_click() {
  Time::setScale(1);
  RectHideBannerGMS();
  cancelMenuInterstitial();
  LoadingScreen->setActive(false);
}

// The threshold lies above zero so that a scale of 0.01 or less counts as standing still, not just
// an exact 0.
bool GameMaster::timeRuns() { return Time::scale() > kFrozenTimeScale; }

// The doors that close during the opening film switch the controls on, behind it.
bool GameMaster::isPlayerDriving() const {
  return timeRuns() && RaceBtnPanel->isActive() && !StationOpeningCutscene::isAnyPlaying();
}

float GameMaster::speedKph() const { return TrainEngineController->speed() * kKphPerSpeedUnit; }

void GameMaster::onStep() {
  const float speed = TrainEngineController->speed();
  kph = speedKph();
  // Padded to three digits, so 90 reads "090" and the readout keeps its width.
  KPH->text = fmt::format("{:03}", roundHalfAwayFromZero(kph));
  // The fill follows the way covered in one step, so it depends on the step's length as well as
  // the speed. At speed 10 and a step of 0.02 seconds it is 0.2 * 500 / 210, about 0.48; changing
  // the step would shift the gauge.
  FillKPH->fillAmount = clamp01(Time::step() * speed * kGaugeFillPerUnit);

  // The prompt to go on from a stop covers the middle of the screen, and has nothing more to say once the train goes.
  if (multistation && speed > kUnderWaySpeed && continue_panel->isActive()) continue_click();

  if (!EnvironmentDstroybool) Distance = distance(TrainObj->position(), TargetObj->position());
  // For example, 1970 metres are cut to 1900 and read "1.9", and anything under 100 reads "0.0".
  DistnaceinKM = std::floor(Distance / kMetresPerShownStep) * kMetresPerShownStep / kMetresPerKilometre;
  StationDistance->text = fmt::format("{:.1f}", DistnaceinKM);
  DistanceScrolbar->setValue(Distance);
}

void GameMaster::onAfterFrame() {
  // Runs each frame, so a pause panel opened after the end of the run cannot stay over the result.
  if (MissionFailed->isActiveSelf() || MissionComplete->isActiveSelf()) PausePanel->setActive(false);
  // The panel stays up for many frames; the latch lets the loops fade and the sound play just
  // once.
  if (!failSfxPlayed && MissionFailed->isActive()) {
    failSfxPlayed = true;
    TrainSfx::StopAllLoops(0.3f);
    TrainSfx::Play("mission_failed", 0.9f, 1, 0, true);
  }
  // Comes after the frame's other work, so a scale set elsewhere during a pause does not last.
  if (IsAlreadyPaused) Time::setScale(0);
  if (cameramove) moveCrossingCamera();
}

void GameMaster::moveCrossingCamera() {
  // The flags are tried in this order and the first one set wins: the flight out, the flight back,
  // then merely watching the target.
  if (farwardcam) {
    flyTowards(*MainStaticCamera, *campos, kZoomOnHerd);
    MainStaticCamera->lookAt(camtarget->position());
  } else if (backwardcam) {
    flyTowards(*MainStaticCamera, *mainstaticampos, kZoomBack);
  } else if (lookatobj) {
    MainStaticCamera->lookAt(camtarget->position());
  }
}

void GameMaster::onBackground(bool inBackground) {
  if (inBackground) {
    scaleBeforeBackground_ = Time::scale();
    // The exchange empties the saved scale, so a return to the foreground without a saved one
    // changes nothing. A level still waiting for its start button goes back to 0, and a pause
    // overrides whatever was saved.
    Time::setScale(0);
  } else if (const auto scale = std::exchange(scaleBeforeBackground_, std::nullopt)) {
    Time::setScale(IsAlreadyPaused ? 0 : *scale);
  }
}

void GameMaster::onDisable() {
  IsAlreadyPaused = false;
  // This ends the poll too: checkrepeat stays silent until startPolling is called again.
  cancelAllInvokes();
}

Ref<TrainCollisionScript> GameMaster::GetActiveTrainCollisionScript() const {
  // Falls back from the selected rig to the first one and then to a search of the scene. The
  // result can still be empty, so callers test it.
  if (const auto& selected = TrainCollisionScriptScript[selectedTrain()]) return selected;
  if (const auto& first = TrainCollisionScriptScript.front()) return first;
  return Scenes::find<TrainCollisionScript>();
}

void GameMaster::checkrepeat() {
  // Once the level is complete or being left, neither a late stop nor a late failure is acted on.
  if (leavingLevel || outcome_ == Outcome::Completed) return;
  warnOfStationAhead();
  if (const auto rules = GetActiveTrainCollisionScript()) {
    // A stop counts only when both halves of its pair hold. PrecisionParkingZone sets the first
    // pair itself, and the intermediate stop counts only while its counter is exactly 1. Nothing
    // here clears the flags, so while a pair holds, each poll schedules DoorsOpenAll again.
    const bool stops[] = {
        rules->TrainStopBool && rules->MissionCompleteBool, rules->TrainStopBoolMulti && rules->TrainStopCounter == 1,
        rules->cargotrainStopbool && rules->CargoCompletebool, rules->racetrainboolstop && rules->raceCompletebool};
    for (const bool stopped : stops) {
      if (!stopped) continue;
      setActiveIfSet(OpenDoorBtn, true);
      invokeAfter(kStopToDoorsSeconds, &GameMaster::DoorsOpenAll);
    }
  }
  if (failureIsRaised()) failMission();
}

bool GameMaster::failureIsRaised() const {
  const auto rules = GetActiveTrainCollisionScript();
  // A traffic collision counts even when no rules were found.
  return (rules && rules->hasFailed()) || *TrafficCarCollision::MissionFailedBool;
}

void GameMaster::warnOfStationAhead() {
  // The window runs from 400 up to but not including 500 metres, the stretch in which the gauge
  // reads "0.4". With a poll each half second, a train would have to approach at over 200 metres a
  // second to slip through unseen.
  const bool isShowing = Distance >= kReduceSpeedMetres && Distance < kReduceSpeedMetres + kMetresPerShownStep;
  if (!ReduceSpeedShowBool || !isShowing) return;
  if (!kReduceSpeedLevels.contains(LevelIdentity::CurrentId())) return;
  setActiveIfSet(ReduceSpeedMsg, true);
  invokeAfter(kReduceSpeedSeconds, &GameMaster::ReduceSpeedMsg_Disable);
}

void GameMaster::ReduceSpeedMsg_Disable() {
  setActiveIfSet(ReduceSpeedMsg, false);
  // Clearing this ends the warning for the rest of the level. Until then, polls inside the window
  // show the message again and schedule another call of this method, which does no harm when
  // repeated.
  ReduceSpeedShowBool = false;
}

void GameMaster::showSignalLamps(bool shown) const {
  TrafficSignal->setActive(shown);
  Greenlight->setActive(shown);
}

// Needs the TrainMove that onStart looks up, so it must not be called earlier.
void GameMaster::AutoStart() { trainmoveScriipt->ScrollbarSize->setValue(1); }

// Closing the message also sets the train going, even in a level that has no message box.
void GameMaster::OFFMsgBox() {
  setActiveIfSet(MsgBox, false);
  AutoStart();
}

}  // namespace lumbreck
