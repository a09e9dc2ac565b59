/*
 * Prepares the mobile crane for a yard, decides which buttons work and advises the next one.
 * Lifting depends on two things: where the feet are now, and a steady flag refreshed when the job
 * is prepared and when checkFooting is called. The advice follows the same order, with the legs
 * first, then the sideways offset, the reach and the hook.
 */
#include "game/world/cranes/mobile_crane_job.h"

#include "engine/scene/scene_object.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/cranes/mobile_crane_controller.h"

namespace lumbreck {
namespace {

/// The advice aims well inside the tolerance, so that a hand that is late to let go still ends within it.
constexpr float kAdvisedShare = 0.5f;
/// An outrigger this near its limit bears weight.
constexpr float kFootingSlack = 0.1f;

}  // namespace

void MobileCraneJob::prepare() {
  // A reset or a hook move still running would go on shifting the parts after they are placed
  // below.
  crane->stopAllSequences();
  crane->body->setLocalPosition(kForward * startTravel);
  crane->arm1->setLocalRotation(axisAngle(kForward, startBoomDegrees));
  crane->arm4->setLocalPosition(kRight * startReach);
  crane->placeHook(crane->arm3ForwardLimit);
  for (const Ref<SceneObject>& foot : {crane->feet1, crane->feet2}) {
    const Vec3 place = foot->localPosition();
    foot->setLocalPosition({place.x, startsOnFeet ? crane->feetDownLimit : crane->feetUpLimit, place.z});
  }
  // Must follow the placing of the feet, so that the steady flag matches how this job starts.
  checkFooting();
  // Back to the view that follows the crane.
  stops->counter = 0;
  stops->ChangeCamera();
}

// With the default limit of 0.08, the feet count as down below 0.18.
bool MobileCraneJob::areFeetDown() const {
  return crane->feet1->localPosition().y < crane->feetDownLimit + kFootingSlack;
}

void MobileCraneJob::checkFooting() { isSteady_ = areFeetDown(); }

// The steady flag can be out of date while the legs are being raised, so the feet are tested as
// well: the other moves stop once the feet leave the ground, before the button is let go. Raising
// the legs is refused while a load is carried.
bool MobileCraneJob::allows(CraneMove move) const {
  if (!isUnderWay()) return false;
  if (move == CraneMove::FeetUp) return phase() != Phase::Carrying;
  return move == CraneMove::FeetDown || (isSteady_ && areFeetDown());
}

std::string_view MobileCraneJob::instruction() const {
  if (!isUnderWay()) return CraneJob::instruction();
  if (!areFeetDown()) return "Hold LEGS DOWN to steady the crane";
  if (!isSteady_) return "The legs are down: let go";
  if (nextMove() == CraneMove::BoomDown) return "Lower the boom to reach further";
  if (nextMove() == CraneMove::BoomUp) return "Raise the boom to come nearer";
  return CraneJob::instruction();
}

std::optional<CraneMove> MobileCraneJob::nextMove() const {
  if (!areFeetDown()) return CraneMove::FeetDown;
  // No move is advised here, because what is needed is to let go of the legs button.
  if (!isSteady_) return std::nullopt;
  const Vec3 offset = offsetOfAim();
  const float slack = tolerance * kAdvisedShare;
  if (std::abs(offset.x) > slack) return offset.x > 0 ? CraneMove::Right : CraneMove::Left;
  if (std::abs(offset.z) > slack) return moveToReach(offset.z > 0);
  if (hook->localPosition().y > crane->arm3BackwardLimit) return CraneMove::HookDown;
  return std::nullopt;
}

// The telescope is used first, and the boom takes over at its limit. By default, at a reach of 7
// going further means lowering the boom, and at 0.51 coming nearer means raising it.
CraneMove MobileCraneJob::moveToReach(bool further) const {
  const float reach = crane->arm4->localPosition().x;
  if (further) return reach < crane->arm4ForwardLimit ? CraneMove::Out : CraneMove::BoomDown;
  return reach > crane->arm4BackwardLimit ? CraneMove::In : CraneMove::BoomUp;
}

}  // namespace lumbreck
