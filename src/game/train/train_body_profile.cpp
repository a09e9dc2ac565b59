/*
 * Finds the extent of a car's body by bringing the box of every mesh that counts into the body's
 * own axes and keeping the longest plausible one. The same pass collects wheels by name, and their
 * axles are accepted only if they fit the body found. Without a usable mesh the body is centred on
 * its origin with `fallbackLength` as its length. Axles that were not found stay at zero, which
 * `HasMeasuredAxles` reports as unmeasured.
 */
#include "game/train/train_body_profile.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kShortestWheelbase = 0.2f;

/// The wheels found at one end of a body.
struct Wheels {
  float sum = 0;
  int count = 0;

  void add(float z) {
    sum += z;
    ++count;
  }
  bool makeAnAxle() const { return count >= 2; }
  // Call only after `makeAnAxle`, which rules out a division by zero.
  float middle() const { return sum / static_cast<float>(count); }
};

bool isFrontWheel(std::string_view name) { return name == "FL" || name == "FL2" || name == "FR" || name == "FR2"; }
bool isRearWheel(std::string_view name) { return name == "RL" || name == "RL2" || name == "RR" || name == "RR2"; }

bool countsAsBody(const MeshRenderer& renderer) {
  return renderer.mesh && !renderer.mesh->bounds().isEmpty() && renderer.isEnabled() &&
         renderer.object().layer() != TrainBodyProfile::kUnmeasuredLayer;
}

}  // namespace

bool TrainBodyProfile::HasMeasuredAxles() const { return FrontAxle - RearAxle > kShortestWheelbase; }

TrainBodyProfile TrainBodyProfile::Measure(const SplineController& body, float fallbackLength) {
  const SceneObject& root = body.object();
  // The inverse matrix removes the root's scale, and the factor in front puts it back, so lengths
  // come out in world units. A mesh 10 long under a root scaled by 2 measures 20.
  const Mat4 worldToBody = composeMatrix({}, {}, root.worldScale()) * inverted(root.worldMatrix());
  // A fallback of 12 admits meshes shorter than 24, and the limit is never below 2.
  const float lengthLimit = 2 * std::max(fallbackLength, 1.f);
  TrainBodyProfile profile{fallbackLength * 0.5f, -fallbackLength * 0.5f, 1};
  float bestLength = 0;
  Wheels front;
  Wheels rear;

  for (const Ref<MeshRenderer>& renderer : root.findAllInTree<MeshRenderer>()) {
    if (!countsAsBody(*renderer)) continue;
    const SceneObject& part = renderer->object();
    const Bounds box = renderer->mesh->bounds().transformed(worldToBody * part.worldMatrix());
    if (box.size().z > bestLength && box.size().z < lengthLimit) {
      bestLength = box.size().z;
      // The half width is the farther side from the origin: sides at -1.2 and 1.6 give 1.6. This
      // assignment also resets the axles, so they can be filled in only after the loop.
      profile = {box.max.z, box.min.z, std::max(std::abs(box.min.x), std::abs(box.max.x))};
    }
    if (isFrontWheel(part.name())) front.add(box.center().z);
    if (isRearWheel(part.name())) rear.add(box.center().z);
  }

  if (front.makeAnAxle() && rear.makeAnAxle() && front.middle() > rear.middle() + kShortestWheelbase &&
      front.middle() <= profile.Front && rear.middle() >= profile.Rear) {
    profile.FrontAxle = front.middle();
    profile.RearAxle = rear.middle();
  }
  return profile;
}

}  // namespace lumbreck
