// A stretch of keyed movement. It names the objects it moves, so any tree with those names can play it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

template <class T>
struct Keyframe {
  float seconds = 0;
  T value{};
};

/// How a value gets from one key to the next: evenly, easing out of one and into the other, or in a jump.
enum class Between { Linear, Smooth, Hold };

/// The keys of one property of one object.
struct AnimationTrack {
  enum class Kind { Position, Rotation, Scale, Number };
  using Setter = std::function<void(SceneObject&, float)>;

  std::string target;
  Kind kind = Kind::Number;
  /// Numbers of the same target and property are blended across clips.
  std::string property;
  Setter set;
  Between between = Between::Linear;
  std::vector<Keyframe<Vec4>> keys;

  Vec4 sample(float seconds) const;
};

struct AnimationEvent {
  float seconds = 0;
  /// Is given the animator's object.
  std::function<void(SceneObject&)> call;
};

/// A target is "" for the animator's own object, a path such as "Cab/Door", or the name of any descendant; one that is
/// missing is skipped. Placements are local. Keys come in order of time, and the last one sets the clip's length.
///
///     AnimationClip("Open").move("Leaf", {{0, shut}, {1.2f, open}}).at(1.2f, [](SceneObject& door) { ... });
struct AnimationClip {
  explicit AnimationClip(std::string name = {}) : name(std::move(name)) {}

  AnimationClip& move(std::string target, const std::vector<Keyframe<Vec3>>& keys, Between between = Between::Smooth);
  /// Neighbouring keys must be less than half a turn apart.
  AnimationClip& turn(std::string target, const std::vector<Keyframe<Quat>>& keys, Between between = Between::Smooth);
  /// Turns evenly by any angle, from `start` and about its `axis`: wheels and rotors.
  AnimationClip& spin(std::string target, Vec3 axis, float degrees, float seconds, Quat start = {});
  AnimationClip& scale(std::string target, const std::vector<Keyframe<Vec3>>& keys, Between between = Between::Smooth);
  /// Drives any number, such as an alpha or a field of view, through `set`.
  AnimationClip& drive(std::string target, std::string property, AnimationTrack::Setter set,
                       const std::vector<Keyframe<float>>& keys, Between between = Between::Smooth);
  AnimationClip& at(float seconds, std::function<void(SceneObject&)> call);
  AnimationClip& looped();

  std::string name;
  float seconds = 0;
  bool loops = false;
  /// How fast the clip would carry its object, in the object's own frame.
  Vec3 rootVelocity;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace lumbreck
