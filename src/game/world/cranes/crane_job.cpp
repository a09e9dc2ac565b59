/*
 * Runs one yard's lifts as a sequence that waits for the job before, readies the crane, waits for
 * the train and then moves the loads in order. A lift advances when the load's parent changes: to
 * the hook, then away from it. `phase_` and `liftsDone_` tell the aim and the instruction how far
 * the work has got.
 */
#include "game/world/cranes/crane_job.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/world/cranes/cs_controller.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/cranes/line_renderer_arrow.h"

namespace lumbreck {

void CraneJob::onStart() { startSequence(run()); }

/// The crane camera is on for as long as the train stands in a yard.
Sequence CraneJob::run() {
  const Ref<SceneObject> camera = stops->camObj;
  // The camera must be off as well: left on from the yard before, it would satisfy the later wait
  // for it at once.
  if (previous) co_await until([&] { return previous->phase() == Phase::Done && !camera->isActive(); });
  stops->nexttarget = lifts.front().load;
  task->controllerCanvas = controls;
  controls->setEnabled(true);
  guide->hook = hook;
  guide->stopDrawing();
  guide->disableLineRenderer();
  prepare();

  co_await until([&] { return stops->craneControls->isActive(); });
  task->Inititate(lifts.front().load);
  co_await until([&] { return camera->isActive(); });
  for (const Lift& lift : lifts) co_await move(lift);
  phase_ = Phase::Done;
  guide->stopDrawing();
  guide->disableLineRenderer();
  task->CompleteTask();
}

Sequence CraneJob::move(Lift lift) {
  phase_ = Phase::Fetching;
  lift.load->get<Collider>()->setEnabled(true);
  guide->startDrawing(lift.load);
  co_await until([&] { return lift.load->parent() == hook; });

  phase_ = Phase::Carrying;
  lift.slot->get<Collider>()->setEnabled(true);
  guide->startDrawing(lift.slot);
  onLifted();
  co_await until([&] { return lift.load->parent() != hook; });

  // Both go dead before the next lift begins, so a placed load cannot be caught again.
  for (const Ref<SceneObject>& part : {lift.load, lift.slot}) part->get<Collider>()->setEnabled(false);
  settle(lift);
  ++liftsDone_;
  onPlaced();
}

Vec3 CraneJob::aim() const {
  // `at` throws once all the lifts are counted, so no aim may be asked for after that.
  const Lift& lift = lifts.at(static_cast<std::size_t>(liftsDone_));
  return phase_ == Phase::Carrying ? lift.slot->position() : lift.load->position() - kUp * liftingHeight;
}

Vec3 CraneJob::offsetOfAim() const {
  // The height added here gives where the hook must be, not the load's base. With a lifting height
  // of 3 and a load whose origin is at 5, the aim is at 2 and the hook is wanted at 5.
  return object().toLocal(aim() + kUp * liftingHeight) - object().toLocal(hook->position());
}

bool CraneJob::isLinedUp() const {
  const Vec3 offset = offsetOfAim();
  return std::abs(offset.x) < tolerance && std::abs(offset.z) < tolerance;
}

std::string_view CraneJob::instruction() const {
  if (!isUnderWay()) return "Wait for the train to stop";
  if (isLinedUp()) return "Lower the hook";
  return phase_ == Phase::Carrying ? "Carry the load to the green frame" : "Bring the hook over the yellow frame";
}

}  // namespace lumbreck
