/*
 * Assembles an animation graph and turns its names into indices as it goes, so that playing needs
 * no lookups between states, parameters and channels. States, parameters and channels are only
 * ever appended, which keeps earlier indices valid. States must come before the transitions that
 * name them. `share` hands out a copy, so building further does not touch graphs already shared.
 */
#include "engine/animation/graph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lumbreck {
namespace {

template <class T, class Matches>
int indexWhere(const std::vector<T>& items, Matches matches) {
  // The first match wins, so of two states with the same name only the earlier can be found by it.
  const auto found = std::ranges::find_if(items, matches);
  return found == items.end() ? AnimationGraph::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

AnimationGraph& AnimationGraph::state(AnimationClip clip) {
  std::string name = clip.name;
  states_.push_back({std::move(name), {motionOf(std::move(clip), 0)}});
  return *this;
}

AnimationGraph& AnimationGraph::blend(std::string name, std::string_view parameter, std::vector<BlendPoint> points) {
  State state{.name = std::move(name), .blendParameter = declare(parameter)};
  // There must be at least one point, as `Animator` reads the first motion of every state. The
  // order is kept as given, and `Animator::mixOf` relies on it ascending.
  for (BlendPoint& point : points) state.motions.push_back(motionOf(std::move(point.clip), point.at));
  states_.push_back(std::move(state));
  return *this;
}

AnimationGraph& AnimationGraph::reversible(AnimationClip clip, std::string_view parameter) {
  state(std::move(clip));
  // Parameters start at 0, which means backwards, so the clip rests at its beginning until the
  // parameter is set.
  states_.back().directionParameter = declare(parameter);
  return *this;
}

AnimationGraph& AnimationGraph::transition(std::string_view from, std::string_view to,
                                           const AnimationCondition& condition, float fadeSeconds) {
  // `kNone` as the source is what `Animator::applies` takes for any state. Unknown names throw
  // before anything is added to the graph.
  const int source = from == kAnyState ? kNone : requireState(from);
  transitions_.push_back({source, requireState(to), declare(condition.parameter), condition, fadeSeconds});
  return *this;
}

AnimationGraph& AnimationGraph::then(std::string_view from, std::string_view to, float fadeSeconds) {
  // `parameter` is left at `kNone`, which makes the animator wait for phase 1. A looping clip gets
  // there too, at the end of its first pass.
  transitions_.push_back({.from = requireState(from), .to = requireState(to), .fadeSeconds = fadeSeconds});
  return *this;
}

AnimationGraph& AnimationGraph::parameter(std::string_view name) {
  declare(name);
  return *this;
}

int AnimationGraph::findState(std::string_view name) const {
  return indexWhere(states_, [name](const State& state) { return state.name == name; });
}

int AnimationGraph::findParameter(std::string_view name) const {
  return indexWhere(parameters_, [name](const std::string& parameter) { return parameter == name; });
}

AnimationGraph::Motion AnimationGraph::motionOf(AnimationClip clip, float at) {
  Motion motion{at, std::move(clip)};
  // One entry for each track, in the same order, so a track and its channel share an index.
  for (const AnimationTrack& track : motion.clip.tracks) motion.channels.push_back(channelOf(track));
  return motion;
}

int AnimationGraph::channelOf(const AnimationTrack& track) {
  // Clips that move the same target share a channel, while moving and turning it take two. For a
  // driven number the setter of the first track seen is kept.
  const int known = indexWhere(channels_, [&](const AnimationTrack& channel) {
    return channel.target == track.target && channel.kind == track.kind && channel.property == track.property;
  });
  if (known != kNone) return known;
  channels_.push_back({track.target, track.kind, track.property, track.set});
  return static_cast<int>(channels_.size()) - 1;
}

int AnimationGraph::declare(std::string_view parameter) {
  if (findParameter(parameter) == kNone) parameters_.emplace_back(parameter);
  return findParameter(parameter);
}

int AnimationGraph::requireState(std::string_view name) const {
  const int state = findState(name);
  // Passing `kNone` on would do harm quietly: as a source it would mean any state.
  if (state == kNone) throw std::invalid_argument("No animation state is named " + std::string(name));
  return state;
}

std::shared_ptr<const AnimationGraph> playing(AnimationClip clip) {
  return AnimationGraph().state(std::move(clip)).share();
}

std::shared_ptr<const AnimationGraph> twoState(AnimationClip opening, std::string_view parameter,
                                               std::string_view companion) {
  AnimationGraph graph;
  graph.reversible(std::move(opening), parameter);
  // Declared only so that `hasParameter` and `getFloat` know it; no state or transition reads it.
  if (!companion.empty()) graph.parameter(companion);
  return graph.share();
}

std::shared_ptr<const AnimationGraph> pulsing(float largest, float periodSeconds) {
  const Vec3 usual(1);
  // The first and last keys are equal, so the loop closes without a jump. With the defaults they
  // fall at 0, 0.45 and 0.9 s.
  return playing(AnimationClip("Pulse")
                     .scale("", {{0, usual}, {periodSeconds / 2, Vec3(largest)}, {periodSeconds, usual}})
                     .looped());
}

}  // namespace lumbreck
