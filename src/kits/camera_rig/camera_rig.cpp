/*
 * Enabled viewpoints stand in a list kept for the run, and an update shows the winner among them.
 * When the winner changes, the output notes the pose and field of view it has right then and
 * blends from there. The winner's view is read anew on each update, so a moving viewpoint is
 * followed even during the blend.
 */
#include "kits/camera_rig/camera_rig.h"

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"

namespace lumbreck {
namespace {

PerRun<std::vector<Ref<RigViewpoint>>> runningViewpoints;

}  // namespace

Lens Lens::of(const Camera& camera) { return {camera.fieldOfView, camera.nearClip, camera.farClip}; }

Ref<RigViewpoint> RigViewpoint::best() {
  Ref<RigViewpoint> found;
  for (const Ref<RigViewpoint>& viewpoint : *runningViewpoints) {
    // Enabling appends to the list, so >= is what settles a tie for the newest entry.
    if (!found || viewpoint->priority >= found->priority) found = viewpoint;
  }
  return found;
}

Pose RigViewpoint::view() const {
  if (!lookAt) return object().pose();
  return {object().position(), lookRotation(lookAt->position() - object().position())};
}

void RigViewpoint::onEnable() { runningViewpoints->emplace_back(this); }

void RigViewpoint::onDisable() { std::erase(*runningViewpoints, Ref<RigViewpoint>(this)); }

void RigOutput::update() {
  const Ref<RigViewpoint> viewpoint = RigViewpoint::best();
  if (!viewpoint) return;
  Camera& camera = *object().get<Camera>();
  if (viewpoint != shown_) {
    blendStart_ = object().pose();
    blendStartFieldOfView_ = camera.fieldOfView;
    blendProgress_ = hasShown_ ? 0 : 1;
    shown_ = viewpoint;
    hasShown_ = true;
  }
  // With 2 blend seconds, a frame of 0.02 s adds 0.01. The first viewpoint starts at 1 and stays
  // there, which makes the cut.
  blendProgress_ = blendSeconds > 0 ? clamp01(blendProgress_ + Time::delta() / blendSeconds) : 1;
  const float share = smoothStep(blendProgress_);
  const Pose view = viewpoint->view();
  object().setPose(
      {lerp(blendStart_.position, view.position, share), lerp(blendStart_.rotation, view.rotation, share)});
  camera.fieldOfView = lerp(blendStartFieldOfView_, viewpoint->lens.fieldOfView, share);
  camera.nearClip = viewpoint->lens.nearClip;
  camera.farClip = viewpoint->lens.farClip;
}

void RigOutput::onAfterFrame() {
  if (!updatesOnRequest) update();
}

}  // namespace lumbreck
