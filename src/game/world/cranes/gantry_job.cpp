/*
 * Sets each frame how low the gantry's hook may go while the job is under way, and picks the move
 * to advise. Both rest on one clear height, which grows while a load hangs. Away from the aim the
 * hook's limit sits just above that height, so sideways moves stay allowed; over the aim the limit
 * drops to let the hook down.
 */
#include "game/world/cranes/gantry_job.h"

#include "engine/scene/scene_object.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/world/cranes/crane_croller.h"

namespace lumbreck {
namespace {

constexpr float kAdvisedShare = 0.5f;
/// The hook stops this far above the clear height, since it may pass its limit by a frame's travel.
constexpr float kStoppingRoom = 0.5f;

}  // namespace

void GantryJob::prepare() {
  gantry->Camera_->get<SmoothFollowScript>()->setEnabled(false);
  gantry->mountCamera(*gantry->cameraPos1);
}

void GantryJob::onFrame() {
  if (!isUnderWay()) return;
  gantry->HookMin = isLinedUp() ? aim().y + liftingHeight : clearHeight() + kStoppingRoom;
}

// With an obstacle at 4 and a lifting height of 3, the empty hook is clear at 4 and a loaded one
// at 7.
float GantryJob::clearHeight() const { return obstacleHeight + (phase() == Phase::Carrying ? liftingHeight : 0); }

bool GantryJob::isClear() const { return hook->position().y >= clearHeight(); }

bool GantryJob::allows(CraneMove move) const {
  return isUnderWay() && (move == CraneMove::HookUp || move == CraneMove::HookDown || isClear());
}

std::string_view GantryJob::instruction() const {
  return advice() == CraneMove::HookUp ? "Raise the hook clear" : CraneJob::instruction();
}

// Below the clear height the advice is vertical: further down when lined up, otherwise back up.
// Once clear, z is corrected before x, each to within half the tolerance.
std::optional<CraneMove> GantryJob::nextMove() const {
  if (!isClear()) return isLinedUp() ? CraneMove::HookDown : CraneMove::HookUp;
  const Vec3 offset = offsetOfAim();
  const float slack = tolerance * kAdvisedShare;
  if (std::abs(offset.z) > slack) return offset.z > 0 ? CraneMove::Out : CraneMove::In;
  if (std::abs(offset.x) > slack) return offset.x > 0 ? CraneMove::Right : CraneMove::Left;
  return CraneMove::HookDown;
}

void GantryJob::settle(const Lift& lift) {
  lift.load->setParent(lift.slot);
  lift.load->setLocalPosition(kUp * liftingHeight);
}

}  // namespace lumbreck
