// The encounter when no horn has sounded: the herd crosses while the train brakes by itself.
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"
#include "game/missions/wildlife/crossing_shot.h"
#include "game/missions/wildlife/encounter_overlay.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kCrossingPace = 1.3f;
// The range from which planBraking draws terms.hitShare when a hit is to happen.
constexpr float kEarliestHitShare = 0.4f;
constexpr float kLatestHitShare = 0.7f;
// ApplyBrakeCap renews the automatic braking for this long at each call, so it lapses by itself
// soon after the calls stop.
constexpr double kAutoBrakeGraceSeconds = 0.25;

/// An animal that is still left of the path when the front axle is this near turns back.
constexpr float kTurnBackAlong = 1;
constexpr float kFleeSeconds = 0.8f;
// How far beyond the right edge of the path an animal must get before it counts as across.
constexpr float kClearOfPath = 0.6f;
// Measured in phase time. After this the crossing is resolved even if some animals are still on
// their way.
constexpr float kLongestCrossingSeconds = 6;
constexpr float kEaseBackAfterSeconds = 0.45f;
constexpr float kShortestBlend = 0.05f;

// At a train speed of 10 an animal is flung ahead at 8. Below 7.5 the lower limit of 6 takes over,
// so that a slow train still throws it clear.
constexpr float kFlungShareOfTrainSpeed = 0.8f;
constexpr float kLeastFlungAhead = 6;
constexpr float kFlungAside = 4.5f;
constexpr float kFlungUp = 7.5f;
constexpr float kSpinDegreesASecond = 560;

constexpr Color kHitColor{0.96f, 0.2f, 0.18f};
constexpr Color kNearMissColor{0.96f, 0.3f, 0.25f};

Vec3 randomSpin() {
  Random& random = Random::shared();
  // The upright part is kept small, so the body mostly tumbles instead of spinning like a top.
  const Vec3 axis{random.range(-1, 1), random.range(-0.4f, 0.4f), random.range(-1, 1)};
  return directionOf(axis) * kSpinDegreesASecond;
}

}  // namespace

// Fills runs_ with one entry for each animal, in herd order, because UpdateCrossing reads both by
// the same index.
void Career07WildlifeEncounter::BeginCrossing() {
  for (int index = 0; index < Count(); ++index) {
    const TrackOffset direction = crossingDirection(index);
    runs_.push_back({train_.forward * direction.along + train_.Left() * direction.lateral});
    // From here on InTrainPath decides what is hit, not the physics.
    herd_[index].DisableColliders();
  }
  PlayRun(kCrossingPace);
  planBraking();
  TrainSfx::SetLoop("heartbeat_loop", false);
  TrainSfx::Play("emergency_brake", 0.6f);
  if (overlay_) overlay_->endHornPrompt();
  if (crossingCutscene) {
    const Pose crossing{probe_.Ground(train_.at({HerdFormation::AheadAlong[0], 0})), lookRotation(train_.forward)};
    // This may come back empty, so later code tests shot_ even when the cutscene is switched on.
    shot_ = CrossingShot::BeginCutsceneCamera({crossing, cutsceneOffset, cutsceneFov}, train_.front);
  }
  enter(Phase::Crossing);
}

void Career07WildlifeEncounter::planBraking() {
  std::vector<TrackOffset> places;
  places.reserve(herd_.size());
  for (const HerdAnimal& animal : herd_) {
    // A hidden animal still gets an entry, which keeps the places in step with the herd's indices.
    places.push_back(animal.isShown() ? train_.offsetOf(animal.position()) : TrackOffset());
  }
  CrossingTerms terms{CurrentTrainSpeed(), CrossRunSpeed(), PathHalfWidth(), crossingBrakeDecel, maxCrossingBrakeDecel};
  Random& random = Random::shared();
  // The hit share is set only when the draw calls for a hit. Otherwise PlanCrossing gets the
  // default of the terms.
  if (random.chance(crossingHitChance)) terms.hitShare = random.range(kEarliestHitShare, kLatestHitShare);
  brakes_ = PlanCrossing(places, terms);
}

// The fastest car counts for the whole train. If there are no cars, or none is moving forward, the
// speed the encounter already holds is used.
float Career07WildlifeEncounter::CurrentTrainSpeed() const {
  if (!movement) return trainSpeed;
  float fastest = 0;
  for (const Ref<SplineController>& car : movement->splineController) {
    if (car) fastest = std::max(fastest, car->speed());
  }
  return fastest > 0 ? fastest : trainSpeed;
}

// Only ever slows the cars: one at or below the cap is left alone. With a cap of 5, a deceleration
// of 4 and half a second, a car at 12 goes down to 10.
void Career07WildlifeEncounter::ApplyBrakeCap(float seconds) const {
  if (!brakes_.brakeCap || !movement || movement->splineController.empty()) return;
  AutoBrakeUntil = Time::now() + kAutoBrakeGraceSeconds;
  for (const Ref<SplineController>& car : movement->splineController) {
    if (!car || car->speed() <= *brakes_.brakeCap) continue;
    car->setSpeed(moveTowards(car->speed(), *brakes_.brakeCap, brakes_.activeDecel * seconds));
  }
}

void Career07WildlifeEncounter::UpdateCrossing() {
  bool allDone = true;
  for (int index = 0; index < Count(); ++index) {
    // The animal is advanced inside the condition, so the loop must run to its end even when one
    // is known not to be done. Hidden animals count as done.
    if (herd_[index].isShown() && !advanceCrossing(herd_[index], runs_[index])) allDone = false;
  }
  // HitAnimal may already have resolved the crossing during the loop, and it must be resolved only
  // once.
  if (!resolvedRealTime && (allDone || phaseTime > kLongestCrossingSeconds)) ResolveCrossing();
  if (!resolvedRealTime) return;

  const float sinceResolved = phaseRealTime_ - *resolvedRealTime;
  if (sinceResolved >= kEaseBackAfterSeconds) slowMotion_.StartTimeEase(timeRecoverSeconds);
  // The camera has to be back first. Without a shot the same hold and blend times are still waited
  // out, so the result stays on screen.
  if (!shot_ && sinceResolved >= cutsceneHold + cutsceneBlendOut) Finish();
}

// Moves one animal by a frame and returns whether it no longer holds up the end of the crossing:
// flung, fled for long enough, or clear on the right.
bool Career07WildlifeEncounter::advanceCrossing(HerdAnimal& animal, Run& run) {
  if (animal.isFlung()) {
    animal.tumble();
    return true;
  }
  const TrackOffset before = train_.offsetOf(animal.position());
  if (run.fleeSeconds) {
    *run.fleeSeconds += Time::delta();
  } else if (before.along < kTurnBackAlong && before.lateral > PathHalfWidth()) {
    // Setting fleeSeconds marks the animal as turned back for good. With a half width of 1.5, one
    // at 0.8 along and 2 to the left turns, while one at 1.4 to the left runs on.
    run = {directionOf(train_.Left() * 0.93f + train_.forward * 0.37f), 0.f};
  }
  animal.runTo(probe_.Ground(animal.position() + run.direction * (CrossRunSpeed() * Time::delta())), run.direction);
  // A fleeing animal leaves before the test for a hit, so it can't be struck any more.
  if (run.fleeSeconds) return *run.fleeSeconds >= kFleeSeconds;

  // Measured again after the move, so a hit is noticed in the frame in which the animal enters the
  // path.
  const TrackOffset after = train_.offsetOf(animal.position());
  if (InTrainPath(after, PathHalfWidth())) HitAnimal(animal);
  return after.lateral <= -(PathHalfWidth() + kClearOfPath);
}

void Career07WildlifeEncounter::HitAnimal(HerdAnimal& animal) {
  const Vec3 aside = train_.offsetOf(animal.position()).lateral >= 0 ? train_.Left() : -train_.Left();
  const float ahead = std::max(trainSpeed * kFlungShareOfTrainSpeed, kLeastFlungAhead);
  animal.fling(train_.forward * ahead + aside * kFlungAside + kUp * kFlungUp, randomSpin());
  if (shot_) shot_->shake();
  TrainSfx::Play("animal_hit", 0.9f);
  // Further animals are flung with sound and shake, but the score is reduced and the result
  // announced for the first one only.
  if (crossHit) return;

  // Must be set before the result is shown, since ResolveCrossing and showCrossingResult choose
  // their words by it.
  crossHit = true;
  ApplyHitScorePenalty();
  // The crossing had already ended as a near miss. Only the popup is replaced, and the comfort
  // penalty isn't applied a second time.
  if (resolvedRealTime) {
    showCrossingResult();
  } else {
    ResolveCrossing();
  }
}

void Career07WildlifeEncounter::ResolveCrossing() {
  resolvedRealTime = phaseRealTime_;
  if (!crossHit) TrainSfx::Play("near_miss", 0.8f, 1, 0, true);
  showCrossingResult();
  if (master && master->passengerComfortManager) {
    master->passengerComfortManager->ApplyPenalty(nearMissComfortPenalty, crossHit ? "WILDLIFE HIT!" : "NEAR MISS!");
  }
}

void Career07WildlifeEncounter::showCrossingResult() const {
  if (!overlay_) return;
  if (crossHit) {
    overlay_->ShowPopup(fmt::format("WILDLIFE HIT!  -{}", hitScorePenalty), kHitColor);
  } else {
    overlay_->ShowPopup("NEAR MISS!", kNearMissColor);
  }
}

void Career07WildlifeEncounter::ApplyHitScorePenalty() const {
  if (hitScorePenalty <= 0) return;
  // Takes the penalty without going below 0: with a penalty of 50, a score of 80 becomes 30 and a
  // score of 30 becomes 0.
  Prefs::setInt("ScoreDB", std::max(Prefs::getInt("ScoreDB"), hitScorePenalty) - hitScorePenalty);
  Prefs::flush();
}

// Needs shot_ to be set. The weight rises from the start of the phase, and falls once the result
// has been held for cutsceneHold.
void Career07WildlifeEncounter::updateShot() {
  // Minus infinity until the crossing is resolved, so the way back can't begin before then.
  const float sinceHeld = resolvedRealTime ? phaseRealTime_ - *resolvedRealTime - cutsceneHold : -kInfinity;
  const bool returning = sinceHeld >= 0;
  // With a blend of 0.5 seconds the weight is 0.5 a quarter of a second after the hold. The
  // shortest blend keeps a setting of 0 from dividing by zero.
  const float weight = returning ? 1 - smoothStep(sinceHeld / std::max(cutsceneBlendOut, kShortestBlend))
                                 : smoothStep(phaseRealTime_ / std::max(cutsceneBlendIn, kShortestBlend));
  shot_->UpdateCutsceneCamera(train_.front, weight);
  // Ended only after the update above has brought the camera all the way back to the driver's
  // view.
  if (returning && weight <= 0) shot_->EndCutsceneCamera();
}

}  // namespace lumbreck
