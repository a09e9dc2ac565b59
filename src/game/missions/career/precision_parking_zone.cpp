/*
 * Rates where the train comes to rest on the pad and spends the zone on the first rating other
 * than None. TryHandleStop takes the train's position into the zone's space, rates it against the
 * pad, then passes the result to the log, the career tracker, the badge and, at the final stop,
 * the flags that GameMaster::checkrepeat polls. The pad's extent is read from the stop's trigger
 * by FitToStopPoint; until that has run, the default start and length apply. The latch isEvaluated
 * ties these together: once set, the zone neither judges again nor shows its pad.
 */
#include "game/missions/career/precision_parking_zone.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/game_master.h"
#include "game/train/rules/train_collision_script.h"

namespace lumbreck {
namespace {

constexpr std::string_view kFinalStopTag = "StopPoint";
constexpr float kShortestPad = 1;

/// The box around the stop's trigger, in the zone's space.
Bounds boundsIn(const SceneObject& zone, const SceneObject& stop) {
  // A stop without a box collider counts as a cube of side 1 about its own origin. The matrix
  // product leads from the stop's space through the world into the zone's, so the stop's own turn
  // and scale count as well.
  const Ref<BoxCollider> box = stop.get<BoxCollider>();
  const Vec3 middle = box ? box->center() : Vec3();
  const Vec3 half = (box ? box->size() : Vec3(1)) * 0.5f;
  return Bounds{middle - half, middle + half}.transformed(inverted(zone.worldMatrix()) * stop.worldMatrix());
}

}  // namespace

std::vector<Ref<PrecisionParkingZone>> PrecisionParkingZone::All() {
  std::vector<Ref<PrecisionParkingZone>> zones;
  for (const Ref<StopJudge>& judge : running()) {
    if (auto* zone = dynamic_cast<PrecisionParkingZone*>(&*judge)) zones.emplace_back(zone);
  }
  return zones;
}

std::string_view PrecisionParkingZone::StopTag() const { return stopPoint ? stopPoint->tag() : kFinalStopTag; }

// Compares identity, not tags, so two stops with the same tag stay apart. A zone without a stop
// watches nothing.
bool PrecisionParkingZone::watches(const SceneObject& trigger) const { return stopPoint && &*stopPoint == &trigger; }

bool PrecisionParkingZone::CompletesPassengerMission() const { return StopTag() == kFinalStopTag; }

bool PrecisionParkingZone::IsLive() const { return !isEvaluated && (!stopPoint || stopPoint->isActive()); }

ParkingRating PrecisionParkingZone::GetRatingAtLocalPosition(Vec3 position) const {
  return rateStop({padStart, padLength, padWidth()}, position);
}

bool PrecisionParkingZone::TryHandleStop(TrainCollisionScript& rules) {
  if (isEvaluated) return false;
  const ParkingRating rating = GetRatingAtLocalPosition(object().toLocal(rules.object().position()));
  if (rating == ParkingRating::None) return false;

  // Set only once there is a real rating: a stop that misses the pad leaves the zone open for
  // another try.
  isEvaluated = true;
  Log::info("[PrecisionParking] {} stop rated {} ({})", StopTag(), nameOf(rating), object().name());
  const Ref<GameMaster> master = GameMaster::_instance;
  if (master && master->careerMissionTracker) master->careerMissionTracker->RecordPrecisionParking(rating);
  ShowPopupBadge(rating);
  // Both flags are needed, since checkrepeat opens the doors only when it finds the two set
  // together.
  if (CompletesPassengerMission()) rules.TrainStopBool = rules.MissionCompleteBool = true;
  showPad(false);
  hideBands();
  return true;
}

Ref<SceneObject> PrecisionParkingZone::FindStopPoint() const {
  if (!object().parent()) return {};
  Ref<SceneObject> nearest;
  float nearestDistance = kInfinity;
  object().parent()->forEachInTree(Include::Inactive, [&](SceneObject& candidate) {
    // Objects inside the zone itself are passed over, so that it cannot take a part of its own for
    // the stop.
    if (!candidate.hasTag(kFinalStopTag) || candidate.isWithin(object())) return;
    const float away = distance(candidate.position(), object().position());
    if (away >= nearestDistance) return;
    nearestDistance = away;
    nearest = candidate;
  });
  return nearest;
}

void PrecisionParkingZone::FitToStopPoint() {
  if (!stopPoint) stopPoint = FindStopPoint();
  const Bounds stop = stopPoint ? boundsIn(object(), *stopPoint) : Bounds();
  // A missing stop, or one shorter than 1 along the track, gives the default pad, which runs from
  // -40 to 14.
  const bool fits = !stop.isEmpty() && stop.size().z >= kShortestPad;
  padStart = fits ? stop.min.z : DefaultPadStart;
  padLength = fits ? stop.size().z : DefaultPadLength;
}

void PrecisionParkingZone::onWake() {
  EnsureRuntimeMaterials();
  disablepopup();
}

void PrecisionParkingZone::onAfterFrame() {
  // Past this test the two values differ, so flipping shownLive makes it equal to IsLive(). A
  // spent zone returns early, and its pad stays hidden as TryHandleStop left it.
  if (isEvaluated || IsLive() == shownLive) return;
  shownLive = !shownLive;
  showPad(shownLive);
}

}  // namespace lumbreck
