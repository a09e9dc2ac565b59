/*
 * Measures how far the front of the train is from a stop zone, shows that on a gauge, and in some
 * levels slows time to a halt when it is time to brake, until the player does. A frame follows the
 * front first, because the target search and the distances start from it; then come the gauge and
 * the freeze. The freeze saves the time scale and step, runs time down, waits, runs it up again
 * and ends as Done, with endFreeze giving the saved values back.
 */
#include "game/train/aids/stop_brake_assist.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_identity.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/aids/brake_prompt.h"
#include "game/train/aids/stop_gauge.h"
#include "game/train/front_car.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr double kTargetSearchSeconds = 2;
/// Points nearer together than this are one and the same.
constexpr float kSamePlace = 0.1f;
constexpr float kLeastMovement = 0.02f;
// The heading closes in by this share in a frame with movement: 10 degrees off becomes 7, then
// 4.9.
constexpr float kHeadingFollowShare = 0.3f;

constexpr float kLongestFreezeFrame = 0.05f;
constexpr float kSmallestSavedScale = 0.01f;
constexpr float kShortestStepShare = 0.05f;

Ref<TrainCollisionScript> activeRules() {
  return GameMaster::_instance ? GameMaster::_instance->GetActiveTrainCollisionScript() : nullptr;
}

bool isWildlifeBusy() {
  using Phase = Career07WildlifeEncounter::Phase;
  return std::ranges::any_of(Scenes::findAll<Career07WildlifeEncounter>(), [](const auto& encounter) {
    return encounter->CurrentPhase() == Phase::Danger || encounter->CurrentPhase() == Phase::Scattering;
  });
}

/// The gauge belongs with the speedometer: a shot that hides the driving controls, such as the doors at a stop, hides
/// it too.
bool areControlsShown() {
  const Ref<GameMaster>& master = GameMaster::_instance;
  // A missing manager or panel counts as shown.
  return !master || !master->RaceBtnPanel || master->RaceBtnPanel->isActive();
}

/// The first of equals; empty for none.
Ref<SceneObject> nearestTo(Vec3 point, const std::vector<Ref<SceneObject>>& objects) {
  // std::ranges::min must not be given an empty range.
  if (objects.empty()) return {};
  return std::ranges::min(objects, {}, [&](const auto& object) { return lengthSquared(object->position() - point); });
}

}  // namespace

void StopBrakeAssist::Attach(Ref<TrainMove> move) {
  if (!move || move->object().findInTree<StopBrakeAssist>(Include::Inactive)) return;
  move->object().addChild("StopBrakeAssist").add<StopBrakeAssist>(move);
}

bool StopBrakeAssist::FreezeAllowedInThisLevel() {
  return std::ranges::count(FreezeLevelIds, LevelIdentity::CurrentId()) > 0;
}

void StopBrakeAssist::onStart() { freezeAllowed = FreezeAllowedInThisLevel(); }

// Otherwise time could stay slowed or stopped with nothing left here to restore it.
void StopBrakeAssist::onDisable() { endFreeze(); }

void StopBrakeAssist::onDestroy() {
  if (gauge) gauge->object().destroy();
}

void StopBrakeAssist::onFrame() {
  if (!movement) return object().destroy();
  if (!followFront()) return hideGauge();
  if (Time::realNow() >= nextTargetSearch) searchTarget();
  const std::optional<StopApproach> approach = measureApproach();
  if (!approach) {
    hideGauge();
    endFreeze();
    return;
  }

  const bool active = approach->isInRange() && isGameplayActive();
  // While the prompt asks for the brake, the gauge shows even if it is turned off or the zone is
  // out of range.
  if (((GaugeEnabled && active) || asksForBrake()) && areControlsShown()) {
    if (!gauge) gauge = StopGauge::build(GameMaster::_instance);
    gauge->show(*approach, movement->ApplyBrakesBool);
  } else {
    hideGauge();
  }
  if (active && shouldFreeze(*approach)) beginFreeze();
  if (holdsTime()) updateFreeze(active);
}

void StopBrakeAssist::onAfterFrame() {
  // Catches controls that were hidden after onFrame had shown the gauge.
  if (!areControlsShown()) hideGauge();
}

void StopBrakeAssist::hideGauge() const {
  if (gauge) gauge->object().setActive(false);
}

bool StopBrakeAssist::followFront() {
  if (!frontCtrl || !frontCtrl->object().isActive()) {
    frontCtrl = frontControllerOf(*movement);
    if (!frontCtrl) return false;
    // Starting from the new front keeps the jump from the old one from counting as movement. The
    // heading is then taken from the body to the front, unless there is no body or the two are too
    // close together to give a direction.
    lastFront = frontCtrl->object().position();
    const Ref<SplineController> body = movement->leadingCar()->Waggon;
    const Vec3 ahead = body ? flattened(lastFront - body->object().position()) : Vec3();
    if (length(ahead) > kSamePlace) forward = directionOf(ahead);
  }
  const Vec3 front = frontCtrl->object().position();
  const Vec3 moved = flattened(front - lastFront);
  if (length(moved) > kLeastMovement) {
    forward = directionOf(axisAngle(kUp, signedAngle(forward, moved, kUp) * kHeadingFollowShare) * forward);
  }
  lastFront = front;
  return true;
}

void StopBrakeAssist::searchTarget() {
  nextTargetSearch = Time::realNow() + kTargetSearchSeconds;
  // A live parking zone wins over a stop trigger, even a nearer one.
  target_ = nearestParkingZone();
  if (!target_) target_ = nearestStopTrigger();
  // Locating a zone goes through all splines, so it is done again only for a new zone or when no
  // spline was found last time. With no target the old result stays, but measureApproach does not
  // use it.
  if (!target_ || (!zoneOnSpline.empty() && distance(target_->zoneA, lastZoneA) < kSamePlace)) return;
  lastZoneA = target_->zoneA;
  zoneOnSpline = locateZone(Scenes::findAll<Spline>(), target_->zoneA, target_->zoneB);
}

std::optional<StopBrakeAssist::Target> StopBrakeAssist::nearestParkingZone() const {
  std::vector<Ref<SceneObject>> live;
  for (const Ref<PrecisionParkingZone>& zone : PrecisionParkingZone::All()) {
    if (zone->IsLive()) live.emplace_back(zone->object());
  }
  const Ref<SceneObject> nearest = nearestTo(lastFront, live);
  if (!nearest) return std::nullopt;
  const PrecisionParkingZone& zone = *nearest->get<PrecisionParkingZone>();
  return Target{nearest->toWorld(kForward * zone.PadStart()),
                nearest->toWorld(kForward * (zone.PadStart() + zone.PadLength())), true};
}

std::optional<StopBrakeAssist::Target> StopBrakeAssist::nearestStopTrigger() const {
  std::vector<Ref<SceneObject>> stops;
  for (const std::string_view tag : StopTags) {
    for (const Ref<SceneObject>& stop : Scenes::findAllWithTag(tag)) stops.push_back(stop);
  }
  const Ref<SceneObject> nearest = nearestTo(lastFront, stops);
  if (!nearest) return std::nullopt;
  const Ref<BoxCollider> box = nearest->get<BoxCollider>();
  const Vec3 middle = box ? box->center() : Vec3();
  // Without a box the zone is 1 long, half of it on either side of the object.
  const Vec3 half = kForward * ((box ? box->size().z : 1) / 2);
  return Target{nearest->toWorld(middle - half), nearest->toWorld(middle + half)};
}

std::optional<StopApproach> StopBrakeAssist::measureApproach() const {
  if (!target_) return std::nullopt;
  const std::optional<ZoneEnds> ends = frontCtrl->spline()
                                           ? routeDistances(RoutePlace::of(*frontCtrl), zoneOnSpline)
                                           : straightDistances(lastFront, forward, target_->zoneA, target_->zoneB);
  if (!ends) return std::nullopt;
  const Ref<TrainCollisionScript> engine = target_->ratesEngine ? activeRules() : nullptr;
  // Shifts the distances from the front to the rules' own object: if that is 3 behind the front,
  // lead is 3, and a zone 20 ahead of the front is 23 ahead of it.
  const float lead = engine ? dot(lastFront - engine->object().position(), forward) : 0;
  return StopApproach(ends->a + lead, ends->b + lead, frontCtrl->speed());
}

bool StopBrakeAssist::isGameplayActive() const {
  if (StationOpeningCutscene::isAnyPlaying()) return false;
  if (!movement->isRunning() || movement->LimitCrossBool) return false;
  const Ref<TrainCollisionScript> rules = activeRules();
  return !rules || !(rules->hasFailed() || rules->MissionCompleteBool || rules->TrainStopBool ||
                     rules->cargotrainStopbool || rules->Cargounloadbool);
}

bool StopBrakeAssist::shouldFreeze(const StopApproach& approach) const {
  // At speed 20 the braking distance is 400 / 8 = 50 and the lead is 0.25 * 20 = 5, so it is time
  // once the middle of the green band is 55 ahead. The scale must be above zero, or a pause would
  // be saved and later given back as the usual speed.
  return freeze == Freeze::None && freezeAllowed && FreezeEnabled && approach.isTimeToBrake() &&
         !movement->ApplyBrakesBool && Time::scale() > 0 && !isWildlifeBusy();
}

void StopBrakeAssist::beginFreeze() {
  freezeScale = savedTimeScale = Time::scale();
  savedFixedDelta = Time::step();
  freeze = Freeze::Freezing;
  prompt_ = BrakePrompt::build(movement->BrakeOff);
  TrainSfx::Play("slowmo_in", 0.75f, 1, 0, true);
  TrainSfx::Play("speed_limit_chime", 0.6f, 1, 0.35f, true);
}

void StopBrakeAssist::updateFreeze(bool active) {
  if (asksForBrake() && movement->ApplyBrakesBool) {
    freeze = Freeze::Restoring;
    TrainSfx::Play("slowmo_out", 0.7f, 1, 0, true);
  }
  if (asksForBrake() && !active) return endFreeze();

  // Whatever else has stopped time, a pause or the route map, gives back the scale it found: wait for that.
  const bool stoppedByOthers = Time::scale() <= 0 && freezeScale > 0;
  // Once freezeScale has reached 0 the halt is the freeze's own, so the run back up can start from
  // it.
  if (!stoppedByOthers) {
    // Multiplying by the saved scale makes the run-down last FreezeSeconds whatever scale it began
    // at. A frame of 0.2 s counts as 0.05, so a hitch does not skip it.
    const float change = std::min(Time::realDelta(), kLongestFreezeFrame) * savedTimeScale;
    freezeScale = asksForBrake() ? moveTowards(freezeScale, 0, change / FreezeSeconds)
                                 : moveTowards(freezeScale, savedTimeScale, change / RestoreSeconds);
    if (asksForBrake() && freezeScale <= 0) freeze = Freeze::Waiting;
    if (!asksForBrake() && freezeScale >= savedTimeScale) return endFreeze();
    Time::setScale(freezeScale);
  }
  const float share = freezeScale / std::max(savedTimeScale, kSmallestSavedScale);
  // The step shrinks with time but stays above zero: a saved 0.02 becomes 0.01 at half speed and
  // 0.001 at a halt.
  Time::setStep(savedFixedDelta * std::max(share, kShortestStepShare));
  prompt_->show(share, asksForBrake());
}

void StopBrakeAssist::endFreeze() {
  // Callers need not know whether a freeze is running: without one, the current scale is not
  // overwritten by an old saved one.
  if (!holdsTime()) return;
  // Done is not None, so shouldFreeze does not start a second freeze.
  freeze = Freeze::Done;
  Time::setScale(savedTimeScale);
  Time::setStep(savedFixedDelta);
  if (prompt_) prompt_->object().destroy();
}

}  // namespace lumbreck
