/*
 * Blends clip samples per graph channel and writes each blend to a scene object. `bind` makes one
 * slot per channel, in the order of `graph.channels()`. `add` may then run for several motions,
 * piling weighted samples into the slots, and `apply` writes the blends out and empties the sums.
 * The graph given to `apply` must therefore list its channels in the order `bind` saw.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

using Kind = AnimationTrack::Kind;

Ref<SceneObject> findTarget(SceneObject& root, const std::string& target) {
  if (target.empty()) return root;
  const Ref<SceneObject> child = root.findChild(target);
  return child ? child : root.findDescendant(target);
}

Vec4 currentValue(const SceneObject& target, Kind kind) {
  const Quat rotation = target.localRotation();
  switch (kind) {
    case Kind::Position: return {target.localPosition(), 0};
    case Kind::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
    case Kind::Scale: return {target.localScale(), 0};
    case Kind::Number: break;
  }
  return {};
}

}  // namespace

void PoseMixer::bind(const AnimationGraph& graph, SceneObject& root) {
  slots_.clear();
  for (const AnimationTrack& channel : graph.channels()) {
    Slot& slot = slots_.emplace_back();
    slot.target = findTarget(root, channel.target);
    // A channel without a target keeps its slot, so that indices still match the graph; its
    // samples are summed but not written.
    if (slot.target) slot.rest = currentValue(*slot.target, channel.kind);
  }
}

void PoseMixer::add(const AnimationGraph::Motion& motion, float seconds, float weight) {
  for (std::size_t i = 0; i < motion.channels.size(); ++i) {
    const AnimationTrack& track = motion.clip.tracks[i];
    // Track `i` of the clip drives slot `motion.channels[i]`, so the two lists must run in
    // parallel.
    slots_[motion.channels[i]].add(track.kind, track.sample(seconds), weight);
  }
}

void PoseMixer::apply(const AnimationGraph& graph) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (slot.target) slot.write(graph.channels()[i]);
    slot.sum = {};
    slot.weight = 0;
  }
}

void PoseMixer::Slot::add(Kind kind, Vec4 value, float share) {
  // A quaternion and its negative are the same rotation, but would cancel out in a sum, so a
  // sample facing away from the sum is subtracted.
  const bool goesTheLongWay = kind == Kind::Rotation && dot(sum, value) < 0;
  sum += value * (goesTheLongWay ? -share : share);
  weight += share;
}

void PoseMixer::Slot::write(const AnimationTrack& channel) {
  // A number has no resting value to fall back on: it is left alone when no playing clip drives it.
  if (channel.kind != Kind::Number && weight < 1) add(channel.kind, rest, 1 - weight);
  // A Number that nothing drives stops here, before a division by zero. A position of 8 at weight
  // 0.25 over a rest of 4 sums to 2 + 3 = 5, with a weight of 1.
  if (weight <= 0) return;
  const Vec4 value = channel.kind == Kind::Rotation ? normalize(sum) : sum / weight;
  switch (channel.kind) {
    case Kind::Position: return target->setLocalPosition(Vec3(value));
    case Kind::Rotation: return target->setLocalRotation(Quat(value.w, value.x, value.y, value.z));
    case Kind::Scale: return target->setLocalScale(Vec3(value));
    case Kind::Number: return channel.set(*target, value.x);
  }
}

}  // namespace lumbreck
