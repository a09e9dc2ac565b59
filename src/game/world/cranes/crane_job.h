// The work of one yard: loads to move one after another, with what the player may and should do next.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Canvas;
}

class CS_Controller;
class LineRendererArrow;
class liftmanager;

/// As the player sees them from behind the crane.
enum class CraneMove { Left, Right, Out, In, HookDown, HookUp, BoomDown, BoomUp, FeetDown, FeetUp };

/// Only the load whose turn it is and its slot have live colliders, so nothing else can be picked up or filled.
class CraneJob : public Component {
 public:
  enum class Phase { Waiting, Fetching, Carrying, Done };

  struct Lift {
    /// Its origin is the point that the hook holds, `liftingHeight` above its base.
    Ref<SceneObject> load;
    /// Where that base is to stand.
    Ref<SceneObject> slot;
  };

  Phase phase() const { return phase_; }
  bool isUnderWay() const { return phase_ == Phase::Fetching || phase_ == Phase::Carrying; }
  int liftsDone() const { return liftsDone_; }
  /// While it is under way: the place under the load to fetch, or the slot to fill.
  Vec3 aim() const;

  virtual bool allows(CraneMove /*move*/) const { return isUnderWay(); }
  /// A move that brings the job nearer its end, unless there is nothing to do but wait.
  std::optional<CraneMove> advice() const { return isUnderWay() ? nextMove() : std::nullopt; }
  virtual std::string_view instruction() const;
  /// Whether the hook is over the aim, near enough for the load to catch.
  bool isLinedUp() const;

  void onStart() override;

  std::vector<Lift> lifts;
  float liftingHeight = 0;
  /// How far the hook may be off its aim along either of the yard's axes.
  float tolerance = 1;
  Ref<SceneObject> hook;
  Ref<CS_Controller> task;
  Ref<liftmanager> stops;
  Ref<LineRendererArrow> guide;
  /// This job's buttons, inside the level's crane controls.
  Ref<ui::Canvas> controls;
  /// The job of the yard before, if there is one.
  Ref<CraneJob> previous;
  Event<> onLifted, onPlaced;

 protected:
  /// Readies the crane and its camera, before the train arrives.
  virtual void prepare() = 0;
  virtual std::optional<CraneMove> nextMove() const = 0;
  /// The load has left the hook over its slot.
  virtual void settle(const Lift& /*lift*/) {}

  /// From the hook to its aim, in the space of this object: x is right and z is out.
  Vec3 offsetOfAim() const;

 private:
  Sequence run();
  Sequence move(Lift lift);

  Phase phase_ = Phase::Waiting;
  int liftsDone_ = 0;
};

}  // namespace lumbreck
