/*
 * Moves one axle, the navigator, along the track and lines the cars up on the path that it
 * records. While the train runs, the first body's speed goes to the navigator after the frame, and
 * every small step that it advances adds a point to `path`. `ApplyConsist` then solves the cars in
 * order of travel, each from the pose before it. None of this happens until `InitializeConsist`
 * has succeeded. `navigatorLeftAt_` and `trailingPose_` outlive a rebuild, so the train can resume
 * where it stood.
 */
#include "game/train/train_manager.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_spline_settings.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr int kMostSubSteps = 512;
/// A navigator that is farther than this from where it was left has been put there, not merely measured anew.
constexpr float kMovedByHand = 1;

}  // namespace

float TrainManager::GetStartingPosition(int index, float position, float carSize, float carGap) {
  return position - carSize * 0.5f - (carSize + carGap) * static_cast<float>(index);
}

void TrainManager::onWake() { AcquireControllers(); }
void TrainManager::onEnable() { AcquireControllers(); }
void TrainManager::onStart() { InitializeConsist(); }

// Gives the controllers their own settings back and drops the path. `navigatorLeftAt_`, `backing_`
// and `trailingPose_` are left alone, because the next `InitializeConsist` reads them to find the
// train's place again.
void TrainManager::onDisable() {
  if (navigator) navigator->controlPointReached.unsubscribe(this, &TrainManager::OnNavigatorControlPointReached);
  for (const OwnedController& owned : owned_) {
    if (!owned.controller) continue;
    owned.controller->updateMethod = owned.updateMethod;
    owned.controller->useCache = owned.useCache;
  }
  owned_.clear();
  for (const auto& settings : trackSettings) settings->Release();
  trackSettings.clear();
  path.Clear();
  initialized = false;
}

void TrainManager::AcquireControllers() {
  cars = object().findAllInTree<TrainCarManager>();
  for (const Ref<TrainCarManager>& car : cars) {
    for (const Ref<SplineController>& controller : {car->Waggon, car->FrontAxis, car->BackAxis}) Own(controller);
  }
}

void TrainManager::Own(Ref<SplineController> controller) {
  // `onWake`, `onEnable` and every rebuild come here. A second entry for a controller would record
  // `None` and the disabled cache as its own settings, and `onDisable` would restore those.
  if (!controller || std::ranges::count(owned_, controller, &OwnedController::controller) > 0) return;
  owned_.push_back({controller, controller->updateMethod, controller->useCache});
  controller->updateMethod = UpdateMethod::None;
  controller->useCache = false;
}

// Each step feeds the next: the profiles give the starting place, the track settings give the up
// vectors of the seeded path, and the path gives the poses. Returning false leaves `initialized`
// off, so `onAfterFrame` tries again.
bool TrainManager::InitializeConsist() {
  AcquireControllers();
  if (cars.empty() || !cars.front()->Waggon || !cars.front()->FrontAxis) return false;
  navigator = cars.front()->FrontAxis;
  measureCars();

  const TrackPlace start = startingPlace();
  if (!start.spline) return false;
  start.spline->refresh();
  if (!start.spline->isInitialized()) return false;
  PrepareTrackNetwork(start.spline);

  // Read only before the first placement. Later the body may be turned for backing up, and its
  // direction would be mistaken for ahead.
  if (!navigatorLeftAt_.spline) ahead_ = cars.front()->Waggon->direction;
  // `startingPlace` answers in terms of ahead, even for a train that was backing up.
  // `onAfterFrame` then finds the body still turned and calls `turnRound` again.
  backing_ = false;
  putNavigator(start);
  navigator->connectionSelector = nullptr;
  navigator->connectionBehavior = ConnectionBehavior::StayOnSpline;
  navigator->controlPointReached.subscribe(this, &TrainManager::OnNavigatorControlPointReached);
  navigator->refresh();

  seedPath();
  initialized = true;
  ApplyConsist();
  return true;
}

void TrainManager::measureCars() {
  bodyProfiles.clear();
  carOffsets.clear();
  for (const Ref<TrainCarManager>& car : cars) {
    car->Configure(this);
    const TrainBodyProfile nominal{CarSize * 0.5f, -CarSize * 0.5f, 1};
    bodyProfiles.push_back(car->Waggon ? TrainBodyProfile::Measure(*car->Waggon, CarSize) : nominal);
    carOffsets.push_back(static_cast<float>(carOffsets.size()) * (CarSize + CarGap));
  }
  const auto carCount = static_cast<float>(cars.size());
  // Three cars of 10 with gaps of 1 and axles 8 apart have offsets of 0, 11 and 22, so 22 + 32 + 6
  // = 60 units of path are kept. The surplus serves the search for a rear axle and the corner
  // allowance, which both reach farther back.
  historyLength = std::max(carOffsets.back(), 1.f) + 4 * std::max(AxisDistance, 1.f) + 2 * carCount;
}

// `Position` counts once. A train that is rebuilt later, as when wagons are coupled to it, stays where it is.
TrainManager::TrackPlace TrainManager::startingPlace() const {
  if (!navigatorLeftAt_.spline || !navigator->spline()) {
    // The navigator is an axle, not the front end. With a half length of 5 and the axle 4 ahead of
    // the centre, a `Position` of 100 puts it at 99 going forward and at 101 going backward.
    const float behindFront = CarSize * 0.5f - bodyProfiles.front().FrontAxleOffset(AxisDistance);
    return {Spline ? Spline : cars.front()->Waggon->spline(), Position - signOf(navigator->direction) * behindFront,
            navigator->direction};
  }
  if (!backing_) return {navigator->spline(), navigator->distance(), navigatorLeftAt_.direction};
  if (navigatorWasMoved()) return {navigator->spline(), navigator->distance(), opposite(navigatorLeftAt_.direction)};
  // While backing up, the last car in order of travel is the first car, and its rear axle in that
  // order is its `FrontAxis`. Reversing the heading makes it face ahead again.
  return placeOf(trailingPose_.Back, -trailingPose_.Forward);
}

void TrainManager::PrepareTrackNetwork(Ref<lumbreck::Spline> spline) {
  std::vector<Ref<lumbreck::Spline>> queue{spline};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Ref<lumbreck::Spline> reached = queue[next];
    // A spline that has settings counts as visited. This ends the walk on track that loops back on
    // itself.
    if (!reached || settingsOf(reached)) continue;
    trackSettings.push_back(TrainSplineSettings::Acquire(*reached));
    for (const Ref<ControlPoint>& point : reached->points()) {
      if (!point || !point->connection()) continue;
      for (const Ref<ControlPoint>& joined : point->connection()->points()) {
        if (joined) queue.push_back(joined->spline());
      }
    }
  }
}

const TrainSplineSettings* TrainManager::settingsOf(Ref<lumbreck::Spline> spline) const {
  const auto found = std::ranges::find_if(trackSettings, [&](const auto& settings) { return settings->isFor(spline); });
  return found == trackSettings.end() ? nullptr : found->get();
}

void TrainManager::seedPath() {
  path.Clear();
  lumbreck::Spline& spline = *navigator->spline();
  const float head = navigator->distance();
  const float sign = signOf(navigator->direction);
  const int steps = static_cast<int>(std::ceil(historyLength / SampleSpacing));
  for (int step = steps; step >= 0; --step) SeedPoint(spline, head - sign * static_cast<float>(step) * SampleSpacing);
}

void TrainManager::SeedPoint(lumbreck::Spline& spline, float distance) {
  const float length = spline.length();
  const float onSpline = spline.isClosed() ? wrap(distance, length) : std::clamp(distance, 0.f, length);
  const float parameter = spline.parameterAt(onSpline);
  Vec3 position = spline.position(parameter);
  // Past either end of an open spline the path goes on straight. A distance of -3 is clamped to 0,
  // and the start is then moved back by three times the tangent there.
  if (!spline.isClosed()) position += spline.tangent(parameter) * (distance - onSpline);
  path.Add(position, GetTrackUp(spline, parameter), spline, onSpline);
}

Vec3 TrainManager::GetTrackUp(lumbreck::Spline& spline, float curveParameter) const {
  const TrainSplineSettings* settings = settingsOf(spline);
  return settings && settings->IsLevel() ? kUp : spline.up(curveParameter);
}

void TrainManager::OnNavigatorControlPointReached(const ControlPointReached& event) {
  const Ref<JunctionSwitch> junction = event.point->object().get<JunctionSwitch>();
  const bool take = !junction || junction->useJunction;
  event.controller->connectionBehavior = take ? ConnectionBehavior::TakeConnected : ConnectionBehavior::StayOnSpline;
}

void TrainManager::onAfterFrame() {
  if (initialized && navigator && navigatorWasMoved()) RebuildPath();
  if (!initialized && !InitializeConsist()) return;
  const Ref<SplineController> body = cars.front() ? cars.front()->Waggon : nullptr;
  if (!body || !body->isRunning() || !navigator || !navigator->isRunning() || Time::delta() <= 0) return;

  // `backing_` is what the path is laid out for, and the right side is what the body asks for now.
  // They differ once someone has turned the body.
  if (backing_ != (body->direction != ahead_)) turnRound();
  Speed = body->speed();
  navigator->setSpeed(Speed);
  if (body->isPlaying()) {
    navigator->play();
  } else {
    navigator->pause();
  }
  advanceNavigator(Time::delta());
  // Solving the poses is most of a train's cost, and a level may have several that only wait.
  if (Speed > 0) ApplyConsist();
  path.TrimBefore(path.End() - historyLength);
}

void TrainManager::advanceNavigator(float seconds) {
  // At speed 18 a frame of 0.025 s covers 0.45 units, which makes 5 steps of 0.09. Slower trains
  // are reckoned at speed 1.
  const float wanted = std::ceil(seconds * std::max(Speed, 1.f) / SampleSpacing);
  const int subSteps = static_cast<int>(std::clamp(wanted, 1.f, static_cast<float>(kMostSubSteps)));
  // Whoever turns the train sets the direction of all its controllers, but the navigator's depends on its spline.
  navigator->direction = navigatorLeftAt_.direction;
  for (int subStep = 0; subStep < subSteps; ++subStep) {
    navigator->advance(seconds / static_cast<float>(subSteps));
    const Ref<lumbreck::Spline> spline = navigator->spline();
    if (!spline) break;
    if (!settingsOf(spline)) PrepareTrackNetwork(spline);
    const float parameter = navigator->parameter();
    path.Add(spline->position(parameter), GetTrackUp(*spline, parameter), spline, navigator->distance());
  }
  // Has to follow the last step, or the train's own travel would look like a move by hand after
  // the next frame.
  navigatorLeftAt_ = {navigator->spline(), navigator->distance(), navigator->direction};
}

// The path under the train is recorded again from its other end, whose last axle leads from now on.
void TrainManager::turnRound() {
  const TrainPathPoint head = path.Sample(path.End());
  const TrainPathPoint tail = trailingPose_.Back;
  const Vec3 heading = GetPose(path.End()).Forward;

  TrainPathHistory reversed;
  // The old head becomes the rear, and nothing is recorded beyond it. A straight run of
  // `historyLength` gives the new last car some path to be solved on.
  reversed.Add(head.Position + heading * historyLength, head.Up, head.Spline, head.SplineDistance);
  for (double along = head.Distance; along > tail.Distance; along -= TrainPathHistory::RecordedSpacing) {
    const TrainPathPoint point = path.Sample(along);
    reversed.Add(point.Position, point.Up, point.Spline, point.SplineDistance);
  }
  reversed.Add(tail.Position, tail.Up, tail.Spline, tail.SplineDistance);
  path = std::move(reversed);
  backing_ = !backing_;
  putNavigator(placeOf(tail, -trailingPose_.Forward));
}

void TrainManager::putNavigator(const TrackPlace& place) {
  navigator->setSpline(place.spline);
  navigator->setDistance(place.distance);
  navigator->direction = place.direction;
  navigatorLeftAt_ = {place.spline, navigator->distance(), place.direction};
}

bool TrainManager::navigatorWasMoved() const {
  return navigator->spline() && (navigator->spline() != navigatorLeftAt_.spline ||
                                 std::abs(navigator->distance() - navigatorLeftAt_.distance) > kMovedByHand);
}

TrainManager::TrackPlace TrainManager::placeOf(const TrainPathPoint& point, Vec3 heading) {
  if (!point.Spline) return {};
  const Vec3 tangent = point.Spline->tangent(point.Spline->parameterAt(point.SplineDistance));
  return {point.Spline, point.SplineDistance, dot(tangent, heading) >= 0 ? Direction::Forward : Direction::Backward};
}

TrainBodyProfile TrainManager::profileInTravelOrder(int rank) const {
  // Of three cars backing up, rank 0 is car 2 with its profile turned, so that front and rear are
  // meant in the direction of travel.
  return backing_ ? bodyProfiles[bodyProfiles.size() - 1 - rank].turnedRound() : bodyProfiles[rank];
}

TrainCarPose TrainManager::GetPose(double frontDistance) const {
  return path.GetPose(frontDistance, AxisDistance, profileInTravelOrder(0));
}

void TrainManager::ApplyConsist() {
  if (path.Count() < 2) return;
  const int count = static_cast<int>(cars.size());
  TrainCarPose pose = GetPose(path.End());
  for (int rank = 0; rank < count; ++rank) {
    if (rank > 0) {
      pose = path.GetFollowingPose(pose, carOffsets[rank] - carOffsets[rank - 1], AxisDistance,
                                   profileInTravelOrder(rank - 1), profileInTravelOrder(rank), MaximumCornerAllowance);
    }
    const Ref<TrainCarManager>& car = cars[backing_ ? count - 1 - rank : rank];
    // An empty car is skipped only here: its pose is still solved, so the cars behind it keep
    // their places.
    if (car) car->ApplyPose(backing_ ? pose.turnedRound() : pose);
  }
  trailingPose_ = pose;
}

}  // namespace lumbreck
