/*
 * Steers the forklift by pressing and leaning on-screen sticks with a single finger, and hands
 * over to the train driver while no guide is active. Each frame `work` obeys the guide's advice on
 * fork or reversing first, and otherwise `driveTo` follows a route of waypoints to the goal. All
 * stick input goes through `lean`, which remembers the held stick in `heldStick_`. `backUp`
 * discards the route, so the next waypoint request plans a fresh one from the new position.
 */
#include "playtest/bots/forklift_bot.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "game/world/forklift/forklift_guide.h"
#include "game/world/forklift/lifter_controller.h"
#include "kits/joystick/joystick.h"
#include "kits/vehicle/vehicle.h"
#include "playtest/bots/cab.h"
#include "playtest/bots/yard_route.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr std::string_view kDriveStick = "DriveStick";
constexpr std::string_view kForkStick = "ForkStick";
constexpr float kLookAhead = 2.5f;
constexpr float kFullLockDegrees = 30;
constexpr float kBackingTurnDegrees = 50;
constexpr float kCrawl = 0.5f;
constexpr float kStandstill = 0.15f;
constexpr float kOffTheGround = 0.05f;
constexpr float kPatienceSeconds = 1.5f;

}  // namespace

bool ForkliftBot::recognisesLevel() const {
  // The guide may still be inactive while the train is on its way, so inactive ones count here,
  // though `drive` looks for an active one.
  return DrivingBot::recognisesLevel() && Scenes::find<ForkliftGuide>(Include::Inactive);
}

void ForkliftBot::drive(Player& player, Cab& cab) {
  const Ref<ForkliftGuide> guide = Scenes::find<ForkliftGuide>();
  if (!guide) {
    // The train's controls need the finger, so the stick is released first.
    letGo(player);
    return DrivingBot::drive(player, cab);
  }
  cab.holdBrake(false);
  // The finger cannot answer a prompt while it is holding a stick.
  if (!heldStick_) cab.answerPrompts();
  if (guide->goal() && guide->lifter() && guide->lifter()->isRunning()) work(player, *guide);
}

void ForkliftBot::work(Player& player, const ForkliftGuide& guide) {
  switch (guide.advice()) {
    case ForkliftGuide::Advice::RaiseFork: return lean(player, kForkStick, {0, 1});
    case ForkliftGuide::Advice::LowerFork: return lean(player, kForkStick, {0, -1});
    case ForkliftGuide::Advice::BackAway: return backUp(player, 1.6f);
    case ForkliftGuide::Advice::None: break;
  }
  const Vehicle& forklift = *guide.lifter()->object().get<Vehicle>();
  // Any frame with real movement sets the count back to 0, so only an unbroken standstill of over
  // 1.5 seconds leads to backing up.
  secondsStuck_ = std::abs(forklift.speed()) < kStandstill ? secondsStuck_ + Time::delta() : 0;
  if (secondsStuck_ > kPatienceSeconds) return backUp(player, 1.2f);
  driveTo(player, forklift, *guide.goal());
}

void ForkliftBot::driveTo(Player& player, const Vehicle& forklift, const ForkliftGoal& goal) {
  const SceneObject& body = forklift.object();
  const float bearing = headingOf(body.toLocal(nextWaypoint(forklift, goal)));
  // A bearing of 15 degrees gives half lock, and 30 or more gives full lock.
  const float steering = std::clamp(bearing / kFullLockDegrees, -1.f, 1.f);
  // The turn in reverse ends once the waypoint is within 50 degrees of the nose, or after 0.75
  // seconds at a standstill, as when something blocks the way back.
  if (std::abs(bearing) < kBackingTurnDegrees || secondsStuck_ > kPatienceSeconds / 2) mayTurnBacking_ = false;
  if (mayTurnBacking_) return lean(player, kDriveStick, Vec2(-steering, -1) * Vehicle::kFullLean);
  const bool isNear = distance(body.position(), goal.object().position()) < goal.runIn;
  // Sharper steering means less throttle: far from the goal, straight ahead gives 1, half lock
  // 0.75 and full lock 0.5.
  const float throttle = lerp(isNear ? 0.65f : 1.f, kCrawl, std::abs(steering));
  lean(player, kDriveStick, Vec2(steering, throttle) * Vehicle::kFullLean);
}

Vec3 ForkliftBot::nextWaypoint(const Vehicle& forklift, const ForkliftGoal& goal) {
  const Vec3 here = forklift.object().position();
  const SceneObject& target = goal.object();
  // A forklift that is up on the wagon can only go straight down the ramp.
  if (goal.task == ForkliftGoal::Task::Deliver && here.y > target.position().y + kOffTheGround) {
    return forklift.object().toWorld(kForward * kLookAhead);
  }
  if (goal_ != Ref(&goal.object()) || route_.empty()) {
    goal_ = goal.object();
    mayTurnBacking_ = true;
    route_ = routeAcrossYard(forklift.object(), goal.entrance());
  }
  while (route_.size() > 1 && length(flattened(route_.front() - here)) < kLookAhead) route_.erase(route_.begin());
  if (route_.size() > 1) return route_.front();
  // The last point slides along the target's own axis, 2.5 ahead of the forklift. At z = -6 it
  // aims for -3.5 on the centre line, which draws the forklift into line before it arrives.
  return target.toWorld(kForward * (target.toLocal(here).z + kLookAhead));
}

void ForkliftBot::backUp(Player& player, float seconds) {
  lean(player, kDriveStick, {0, -1});
  player.wait(seconds);
  route_.clear();
  secondsStuck_ = 0;
}

// `heldStick_` keeps a view of the name, so the name must outlive the hold, as the constants above
// do.
void ForkliftBot::lean(Player& player, std::string_view stick, Vec2 direction) {
  const std::optional<Vec2> middle = Player::reach(stick);
  if (heldStick_ != stick || !middle) letGo(player);
  if (!middle) return;
  // Presses only if no stick was held; otherwise the finger is already down and just moves.
  if (!std::exchange(heldStick_, stick)) player.press(*middle);
  SceneObject& base = *Scenes::findByName(stick);
  const float travel = base.get<Joystick>()->reach * ui::Box::of(base).screenRect().size().x / 2;
  player.move(*middle + direction * travel);
}

void ForkliftBot::letGo(Player& player) {
  if (std::exchange(heldStick_, std::nullopt)) player.release();
}

}  // namespace lumbreck
