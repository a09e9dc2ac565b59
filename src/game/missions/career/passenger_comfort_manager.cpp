/*
 * Keeps the comfort score of a ride and passes changes on to the display and to listeners.
 * `onStep` samples the ride and either charges a collision once or lets `score` apply the
 * inherited rules; both work through `ModifyComfort`, which also looks after the current warning
 * and its end time. `onAfterFrame` adds up the frame time by which `sampleRide` divides a change
 * of speed, and `onFrame` hides, shows and tidies the display. Until `Initialize` has set the game
 * master, steps and frames do nothing.
 */
#include "game/missions/career/passenger_comfort_manager.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/levels/level_identity.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kWarningSeconds = 1.4f;
constexpr float kShortestStepSeconds = 0.0001f;

void soundOverspeedAlarm(bool on) { TrainSfx::SetLoop("overspeed_alarm_loop", on, 0.45f); }

// Overspeed is left out because it has an alarm loop of its own.
bool isJolt(std::string_view warning) {
  return warning == kHarshBrakeWarning || warning == kSuddenStopWarning || warning == kSuddenLaunchWarning;
}

}  // namespace

bool PassengerComfortManager::IsCareerMode() {
  return kCareerLevels.contains(LevelIdentity::CurrentId()) || lowerCase(Scenes::active().name()).starts_with("career");
}

void PassengerComfortManager::Initialize(GameMaster& master, Ref<PassengerComfortUI> ui) {
  gameMaster = master;
  ui_ = ui;
  const Ref<CareerMissionTracker> tracker = master.careerMissionTracker;
  // The tracker's setting has the last word: with comfort excluded there, even `forceEnable` does
  // not start the scoring.
  isActive_ = (forceEnable || IsCareerMode()) && (!tracker || tracker->includePassengerComfort);
  comfort_ = startingComfort;
  // Makes the next step take a fresh reference speed, so that a change since the last run is not
  // scored as a jolt.
  previousKph.reset();
  appliedCollisionPenalty = false;
  warning_.clear();
  if (ui_) {
    ui_->SetMission(missionTitle, targetComfort);
    wasHudVisible = shouldShowHud();
    ui_->SetVisible(wasHudVisible);
    ui_->UpdateDisplay(comfort_, {});
  }
  OnComfortChanged(comfort_, warning_);
}

bool PassengerComfortManager::shouldShowHud() const {
  // A level without the button panel counts as showing it.
  return isActive_ && (!gameMaster->RaceBtnPanel || gameMaster->RaceBtnPanel->isActive());
}

void PassengerComfortManager::ModifyComfort(float delta, std::string_view warningReason) {
  const float before = std::exchange(comfort_, std::clamp(comfort_ + delta, 0.f, kFullComfort));
  if (!warningReason.empty()) {
    // A lasting jolt gives its warning again at each step. The sound plays only if no warning was
    // still showing, so it is heard once and not at every step.
    const bool isFresh = warning_.empty() || Time::realNow() >= warningClearTime;
    if (isFresh && isJolt(warningReason)) TrainSfx::Play("comfort_jolt", 0.7f);
    warning_ = warningReason;
    warningClearTime = Time::realNow() + kWarningSeconds;
  } else if (nearlyEqual(before, comfort_)) {
    // Recovery at full comfort ends here, which spares the display and the listeners a call per
    // step.
    return;
  }
  if (ui_) ui_->UpdateDisplay(comfort_, warning_);
  OnComfortChanged(comfort_, warning_);
}

void PassengerComfortManager::ApplyPenalty(float amount, std::string_view warningReason) {
  // The sign of the amount does not matter: 5 and -5 both take 5 away.
  if (isActive_) ModifyComfort(-std::abs(amount), warningReason);
}

void PassengerComfortManager::onStep() {
  if (!isActive_ || !gameMaster || !gameMaster->TrainEngineController) return;
  if (!gameMaster->isPlayerDriving()) {
    previousKph.reset();
    // `score` is not reached while nobody drives, so the alarm would otherwise keep sounding.
    soundOverspeedAlarm(false);
    return;
  }
  if (Time::step() <= kShortestStepSeconds) return;
  const std::optional<RideSample> ride = sampleRide();
  if (!ride) return;

  const Ref<TrainCollisionScript> rules = gameMaster->GetActiveTrainCollisionScript();
  if (rules && rules->hasFailed()) {
    // After a failure the comfort takes this one loss and is then left as it is: `score` no longer
    // runs, so nothing drains or recovers.
    if (!std::exchange(appliedCollisionPenalty, true)) ModifyComfort(-collisionPenalty, kCollisionWarning);
    soundOverspeedAlarm(false);
  } else {
    score(*ride);
  }
}

// The lever and the brake change the speed once a frame, so a change is measured against the frames that made it.
// Against the step, gentle slowing would read as a jolt whenever a step followed more than a step's worth of frames.
std::optional<RideSample> PassengerComfortManager::sampleRide() {
  const float kph = gameMaster->speedKph();
  if (!previousKph) {
    previousKph = kph;
    secondsSinceSample_ = kphPerSecond_ = 0;
    return std::nullopt;
  }
  // Without new frame time there is nothing to divide by, so a further step in the same frame uses
  // the last rate again. A fall from 50 to 49 km/h over 0.05 seconds gives -20 km/h per second.
  if (secondsSinceSample_ > 0) {
    kphPerSecond_ = (kph - *previousKph) / std::exchange(secondsSinceSample_, 0.f);
    previousKph = kph;
  }
  const Ref<TrainMove> cab = gameMaster->trainmoveScriipt;
  const Ref<TrainCollisionScript> rules = gameMaster->GetActiveTrainCollisionScript();
  return RideSample{.kph = kph,
                    .kphPerSecond = kphPerSecond_,
                    .lever = cab && cab->ScrollbarSize ? cab->ScrollbarSize->value() : 0,
                    .brakeApplied = cab && cab->ApplyBrakesBool,
                    .automaticBraking = Time::now() < *Career07WildlifeEncounter::AutoBrakeUntil,
                    .limitShown = rules && rules->showsSpeedLimit()};
}

void PassengerComfortManager::score(const RideSample& ride) {
  const float step = Time::step();
  if (const std::optional<ComfortDrain> jolt = joltIn(ride)) ModifyComfort(-jolt->perSecond * step, jolt->warning);
  soundOverspeedAlarm(isOverspeed(ride));
  // Adds to a jolt's drain in the same step, and as the later call its warning is the one that
  // stays.
  if (isOverspeed(ride)) ModifyComfort(-overspeedDrainPerSec * step, kOverspeedWarning);
  // Excludes both cases above, so a step never drains and recovers at once. At the default 1.5 per
  // second, going from 70 to 100 takes 20 seconds.
  if (isSoothing(ride)) ModifyComfort(smoothRecoveryPerSec * step);
}

void PassengerComfortManager::onFrame() {
  if (!isActive_ || !gameMaster) return;
  if (ui_ && shouldShowHud() != wasHudVisible) {
    wasHudVisible = !wasHudVisible;
    ui_->SetVisible(wasHudVisible);
  }
  // The end is set in real time but acted on only while the game runs, so a warning that expires
  // during a pause goes in the first frame after it.
  if (GameMaster::timeRuns() && !warning_.empty() && Time::realNow() >= warningClearTime) {
    warning_.clear();
    if (ui_) ui_->UpdateDisplay(comfort_, {});
  }
}

// Several frames may pass before a step; their times add up until a sample uses the sum and sets
// it back to zero.
void PassengerComfortManager::onAfterFrame() { secondsSinceSample_ += Time::delta(); }

}  // namespace lumbreck
