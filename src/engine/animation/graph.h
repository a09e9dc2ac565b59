// What an animator can do: its states, their clips, and the parameters that lead from one state to another.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace lumbreck {

/// Parameters are numbers; a bool is 0 or 1.
struct AnimationCondition {
  enum class Test { Equals, Above, Below };

  std::string parameter;
  Test test = Test::Equals;
  float value = 1;
};

inline AnimationCondition whenSet(std::string parameter) { return {std::move(parameter)}; }
inline AnimationCondition whenEquals(std::string parameter, float value) {
  return {std::move(parameter), AnimationCondition::Test::Equals, value};
}
inline AnimationCondition whenClear(std::string parameter) { return whenEquals(std::move(parameter), 0); }

/// Built once and shared by any number of animators. The first state is where they begin. Parameters come into being,
/// at 0, by being mentioned.
class AnimationGraph {
 public:
  static constexpr int kNone = -1;
  /// As a transition's source: every state but its destination.
  static constexpr std::string_view kAnyState;

  struct BlendPoint {
    float at = 0;
    AnimationClip clip;
  };

  /// A state named after its clip.
  AnimationGraph& state(AnimationClip clip);
  /// A state that mixes the two clips nearest to a parameter's value, in step with each other. Points ascend.
  AnimationGraph& blend(std::string name, std::string_view parameter, std::vector<BlendPoint> points);
  /// A state whose clip runs forwards while a parameter is set and backwards while it is not.
  AnimationGraph& reversible(AnimationClip clip, std::string_view parameter);
  /// The states must have been added. Of several transitions that apply, the first is taken.
  AnimationGraph& transition(std::string_view from, std::string_view to, const AnimationCondition& condition,
                             float fadeSeconds = 0.2f);
  /// A transition taken as the clip of `from` ends.
  AnimationGraph& then(std::string_view from, std::string_view to, float fadeSeconds = 0.2f);
  AnimationGraph& parameter(std::string_view name);
  std::shared_ptr<const AnimationGraph> share() const { return std::make_shared<AnimationGraph>(*this); }

  struct Motion {
    float at = 0;
    AnimationClip clip;
    /// For each track, its place in `channels()`.
    std::vector<int> channels;
  };
  struct State {
    std::string name;
    std::vector<Motion> motions;
    int blendParameter = kNone;
    int directionParameter = kNone;
  };
  struct Transition {
    int from = kNone;
    int to = kNone;
    /// None waits for the end of the clip instead.
    int parameter = kNone;
    AnimationCondition condition;
    float fadeSeconds = 0;
  };

  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  const std::vector<std::string>& parameters() const { return parameters_; }
  /// Every property that some clip drives, as a track without keys.
  const std::vector<AnimationTrack>& channels() const { return channels_; }
  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;

 private:
  Motion motionOf(AnimationClip clip, float at);
  int channelOf(const AnimationTrack& track);
  int declare(std::string_view parameter);
  int requireState(std::string_view name) const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> parameters_;
  std::vector<AnimationTrack> channels_;
};

/// Plays `clip` whenever the animator is on: once, or for ever when it is looped.
std::shared_ptr<const AnimationGraph> playing(AnimationClip clip);
/// Doors and barriers: `opening` runs forwards while the bool is set and backwards while it is not, turning round
/// wherever it is. `companion` is a second bool that callers set as well and that changes nothing.
///
///     car.add<Animator>(twoState(slide, "DoorOpen", "DoorClosed"));
std::shared_ptr<const AnimationGraph> twoState(AnimationClip opening, std::string_view parameter,
                                               std::string_view companion = {});
/// Swells the animator's own object to `largest` times its size and back, for ever: a hint.
std::shared_ptr<const AnimationGraph> pulsing(float largest = 1.12f, float periodSeconds = 0.9f);

}  // namespace lumbreck
