// Leads a forklift's driver from task to task: what to do, which way to go, and whether the fork must move first.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Text;
}

class LifterController;
class WagonSide;

/// The task in hand while its object is active. That stands where the pallet or the forklift must get to, and faces
/// the way in.
class ForkliftGoal : public Component {
 public:
  enum class Task { Pick, Drop, Park, Deliver };

  ForkliftGoal(Task task, float runIn) : task(task), runIn(runIn) {}

  /// Where the straight run in begins.
  Vec3 entrance() const;
  bool isOnRunIn(Vec3 position) const;

  Task task;
  float runIn;
};

/// Sits on the forklift's controls, and serves whichever forklift is at work.
class ForkliftGuide : public Component {
 public:
  enum class Advice { None, RaiseFork, LowerFork, BackAway };

  /// Empty while there is nothing to do.
  Ref<ForkliftGoal> goal() const { return goal_; }
  Ref<LifterController> lifter() const { return lifter_; }
  Advice advice() const;

  void onEnable() override;
  void onAfterFrame() override;
  void onDisable() override;

  Ref<WagonSide> wagon;
  /// Where a carried pallet's middle is, from the fork's origin, and how near to a drop place it must be in x and z.
  Vec3 palletSeat;
  Vec2 dropReach;

  Ref<SceneObject> taskNotice, adviceNotice;
  Ref<ui::Text> taskText, adviceText;
  Ref<SceneObject> upHand, downHand, backHand;
  /// Shows how to drive, until the forklift has moved.
  Ref<SceneObject> driveHand;
  /// Lies on the ground round the forklift, and turns to point the way.
  Ref<SceneObject> pointer;

 private:
  void show(Advice advice) const;

  Ref<ForkliftGoal> goal_;
  Ref<LifterController> lifter_;
};

}  // namespace lumbreck
