/*
 * Builds clips by chained calls and reads values back from their tracks. Each call appends a track
 * or an event and stretches the clip to cover it, so the length is that of the latest key or
 * event. Values of every kind are stored as `Vec4`, which lets one `sample` serve them all; the
 * track's `kind` tells the reader what the numbers mean.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <utility>

namespace lumbreck {
namespace {

/// Rotations are blended along chords, which keeps an even pace only over short arcs.
constexpr float kSpinKeyDegrees = 20;

Vec4 packed(float value) { return {value, 0, 0, 0}; }
Vec4 packed(Vec3 value) { return {value, 0}; }
Vec4 packed(Quat value) { return {value.x, value.y, value.z, value.w}; }

template <class T>
AnimationTrack& addTrack(AnimationClip& clip, std::string target, AnimationTrack::Kind kind,
                         const std::vector<Keyframe<T>>& keys, Between between) {
  // This reference, which is also returned, holds only until another track is added to the clip.
  AnimationTrack& track = clip.tracks.emplace_back();
  track.target = std::move(target);
  track.kind = kind;
  track.between = between;
  for (const Keyframe<T>& key : keys) {
    track.keys.push_back({key.seconds, packed(key.value)});
    clip.seconds = std::max(clip.seconds, key.seconds);
  }
  return track;
}

}  // namespace

Vec4 AnimationTrack::sample(float seconds) const {
  // Finds the first key later than `seconds`, so keys must ascend. Of two keys at the same time
  // the second wins, which makes a jump. Before the first key its value holds, and after the last
  // key that one's.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Vec4>::seconds);
  if (next == keys.begin()) return next == keys.end() ? Vec4() : next->value;
  const auto previous = next - 1;
  if (next == keys.end() || between == Between::Hold) return previous->value;
  const float t = fractionBetween(previous->seconds, next->seconds, seconds);
  // Rotations are blended number by number too, so one sampled between keys may be shorter than
  // unit length.
  return lerpUnclamped(previous->value, next->value, between == Between::Smooth ? smoothStep(t) : t);
}

AnimationClip& AnimationClip::move(std::string target, const std::vector<Keyframe<Vec3>>& keys, Between between) {
  addTrack(*this, std::move(target), AnimationTrack::Kind::Position, keys, between);
  return *this;
}

AnimationClip& AnimationClip::turn(std::string target, const std::vector<Keyframe<Quat>>& keys, Between between) {
  auto& added = addTrack(*this, std::move(target), AnimationTrack::Kind::Rotation, keys, between).keys;
  // q and −q are one rotation: pick the signs that make each step take the short way round.
  for (std::size_t i = 1; i < added.size(); ++i) {
    // Goes forwards because each key is compared with a neighbour whose sign is already settled;
    // one flip may call for another at the next key.
    if (dot(added[i - 1].value, added[i].value) < 0) added[i].value = -added[i].value;
  }
  return *this;
}

AnimationClip& AnimationClip::spin(std::string target, Vec3 axis, float degrees, float duration, Quat start) {
  // Keeps each step under 20 degrees: a full turn gets 19 steps of about 18.9. No turn at all
  // still gets one step, so the division below is sound.
  const int steps = 1 + static_cast<int>(std::abs(degrees) / kSpinKeyDegrees);
  std::vector<Keyframe<Quat>> keys;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    keys.push_back({duration * t, start * axisAngle(axis, degrees * t)});
  }
  // Linear, since easing would slow the turn at every key in between.
  return turn(std::move(target), keys, Between::Linear);
}

AnimationClip& AnimationClip::scale(std::string target, const std::vector<Keyframe<Vec3>>& keys, Between between) {
  addTrack(*this, std::move(target), AnimationTrack::Kind::Scale, keys, between);
  return *this;
}

AnimationClip& AnimationClip::drive(std::string target, std::string property, AnimationTrack::Setter set,
                                    const std::vector<Keyframe<float>>& keys, Between between) {
  AnimationTrack& track = addTrack(*this, std::move(target), AnimationTrack::Kind::Number, keys, between);
  track.property = std::move(property);
  track.set = std::move(set);
  return *this;
}

AnimationClip& AnimationClip::at(float time, std::function<void(SceneObject&)> call) {
  events.push_back({time, std::move(call)});
  // An event after the last key lengthens the clip, and the final pose is held until then.
  seconds = std::max(seconds, time);
  return *this;
}

AnimationClip& AnimationClip::looped() {
  loops = true;
  return *this;
}

}  // namespace lumbreck
