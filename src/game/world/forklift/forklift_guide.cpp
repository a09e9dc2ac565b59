#include "game/world/forklift/forklift_guide.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/world/forklift/lifter_controller.h"
#include "game/world/forklift/wagon_side.h"
#include "kits/vehicle/vehicle.h"

namespace lumbreck {
namespace {

/// By `Task` and by `Advice`.
constexpr std::array kTasks{"Drive the forks into the marked pallet", "Put the pallet on the wagon",
                            "Drive up the ramp and park on the wagon", "Take the pallet into the warehouse"};
constexpr std::array kAdvice{"", "Raise the forks", "Lower the forks", "Back away from the wagon"};

constexpr float kRunInHalfWidth = 2;
/// How far a fork may be from a pallet's height and still enter it, and how far over a deck it should carry one.
constexpr float kPickTolerance = 0.18f;
constexpr float kDropClearance = 0.2f;
constexpr float kUnderWaySpeed = 1;
constexpr float kPointerShownBeyond = 4.5f;

}  // namespace

Vec3 ForkliftGoal::entrance() const { return object().position() - object().forward() * runIn; }

bool ForkliftGoal::isOnRunIn(Vec3 position) const {
  const Vec3 local = object().toLocal(position);
  return std::abs(local.x) < kRunInHalfWidth && local.z < 0 && local.z > -runIn - 2 * kRunInHalfWidth;
}

ForkliftGuide::Advice ForkliftGuide::advice() const {
  if (!goal_ || !lifter_) return Advice::None;
  const Vec3 load = goal_->object().toLocal(lifter_->fork->toWorld(palletSeat));
  const bool isOverWagon = wagon->isRunning() && wagon->isReachedOver();
  if (goal_->task == ForkliftGoal::Task::Drop) {
    if (std::abs(load.x) < dropReach.x && std::abs(load.z) < dropReach.y && load.y > 0) return Advice::LowerFork;
    return load.y < kDropClearance && !isOverWagon ? Advice::RaiseFork : Advice::None;
  }
  if (isOverWagon) return Advice::BackAway;
  if (goal_->task != ForkliftGoal::Task::Pick || std::abs(load.y) < kPickTolerance) return Advice::None;
  return load.y < 0 ? Advice::RaiseFork : Advice::LowerFork;
}

// A train that stands in a stop has paused the listener, and the forklift goes to work beside one.
void ForkliftGuide::onEnable() { Audio::setListenerPaused(false); }

void ForkliftGuide::onAfterFrame() {
  if (!goal_ || !goal_->isRunning()) goal_ = Scenes::find<ForkliftGoal>();
  if (!lifter_ || !lifter_->isRunning()) lifter_ = Scenes::find<LifterController>();
  if (!goal_ || !lifter_) return;

  taskText->text = kTasks[static_cast<std::size_t>(goal_->task)];
  taskNotice->setActive(true);
  show(advice());
  const SceneObject& forklift = lifter_->object();
  if (std::abs(forklift.get<Vehicle>()->speed()) > kUnderWaySpeed) driveHand->setActive(false);

  const Vec3 here = forklift.position();
  const bool isOnRunIn = goal_->isOnRunIn(here);
  const Vec3 way = flattened((isOnRunIn ? goal_->object().position() : goal_->entrance()) - here);
  // Beside or behind the goal the driver most needs to be shown the way round to its open side.
  pointer->setActive(!isOnRunIn || length(flattened(goal_->object().position() - here)) > kPointerShownBeyond);
  pointer->setPose({here, lookRotation(way)});
}

void ForkliftGuide::show(Advice advice) const {
  adviceText->text = kAdvice[static_cast<std::size_t>(advice)];
  adviceNotice->setActive(advice != Advice::None);
  upHand->setActive(advice == Advice::RaiseFork);
  downHand->setActive(advice == Advice::LowerFork);
  backHand->setActive(advice == Advice::BackAway);
}

void ForkliftGuide::onDisable() { setActiveIfSet(pointer, false); }

}  // namespace lumbreck
