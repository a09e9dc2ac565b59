/*
 * Steps each enabled animator once a frame through a graph that it shares and never changes. What
 * differs between animators, the parameters, state settings and playing layers, is held by each
 * and indexed as in the graph. A frame takes at most one transition, moves the fade and the
 * phases, writes the pose if something made it stale, and calls out to handlers last. Phases count
 * in cycles rather than seconds, so blended clips of unequal length stay in step.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr int kNone = AnimationGraph::kNone;
// Stands in for the length of a clip with no duration, such as one whose only key is at 0, so that
// dividing by it stays finite.
constexpr float kShortestClipSeconds = 1e-4f;

PerRun<std::vector<Ref<Animator>>> runningAnimators;

bool holds(const AnimationCondition& condition, float value) {
  switch (condition.test) {
    case AnimationCondition::Test::Equals: return value == condition.value;
    case AnimationCondition::Test::Above: return value > condition.value;
    case AnimationCondition::Test::Below: return value < condition.value;
  }
  return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimationGraph> graph, AnimationClock clock)
    : clock(clock), graph_(std::move(graph)), parameters_(graph_->parameters().size()) {
  // `settings_` runs parallel to the graph's states. The clips of a blend share one phase, so the
  // first decides for all whether the state loops.
  for (const AnimationGraph::State& state : graph_->states()) {
    settings_.push_back({.loops = state.motions.front().clip.loops});
  }
}

bool Animator::hasParameter(std::string_view name) const { return graph_->findParameter(name) != kNone; }

void Animator::setFloat(std::string_view name, float value) {
  const int index = graph_->findParameter(name);
  // An unchanged value must not mark the pose stale, or callers that set parameters every frame
  // would force it to be written every frame.
  if (index == kNone || parameters_[index] == value) return;
  parameters_[index] = value;
  poseIsStale_ = true;
}

void Animator::dampFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
  // Exponential, so the result does not hang on the frame rate: after `dampSeconds` about 37% of
  // the gap is left, whether that took one step or ten.
  const float share = dampSeconds > 0 ? 1 - std::exp(-deltaSeconds / dampSeconds) : 1;
  setFloat(name, lerp(getFloat(name), value, share));
}

float Animator::getFloat(std::string_view name) const {
  const int index = graph_->findParameter(name);
  return index == kNone ? 0 : parameters_[index];
}

void Animator::play(std::string_view state, float phase) {
  const int index = graph_->findState(state);
  if (index == kNone) return;
  enter(index, 0);
  layers_.back().phase = phase;
}

void Animator::crossFade(std::string_view state, float fadeSeconds) {
  const int index = graph_->findState(state);
  if (index != kNone) enter(index, fadeSeconds);
}

bool Animator::isIn(std::string_view state) const {
  return !layers_.empty() && graph_->states()[layers_.back().state].name == state;
}

Animator::StateSettings* Animator::settingsOf(std::string_view state) {
  const int index = graph_->findState(state);
  return index == kNone ? nullptr : &settings_[index];
}

void Animator::onEnable() {
  poseIsStale_ = true;
  runningAnimators->emplace_back(this);
}

void Animator::onDisable() {
  // Emptied rather than erased, since an animation event may switch an animator off in the middle of `advanceAll`.
  std::ranges::replace(*runningAnimators, Ref<Animator>(this), Ref<Animator>());
  // Only an inactive object rewinds to the first state. If just the component was disabled, the
  // layers stay as they are for `onEnable` to resume.
  if (!object().isActive()) enter(0, 0);
}

void Animator::advanceAll() {
  std::vector<Ref<Animator>>& animators = runningAnimators;
  // Handlers may enable animators, which appends to this list. Indexing survives the reallocation,
  // and the count taken beforehand leaves newcomers for the next frame.
  for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
    Animator* animator = animators[i].get();
    if (!animator || animator->isDestroying()) continue;
    Faults::guard(animator->id(), "animation", [animator] { animator->advance(); });
  }
  std::erase(animators, Ref<Animator>());
}

void Animator::advance() {
  if (layers_.empty()) return;
  const float seconds = (clock == AnimationClock::Real ? Time::realDelta() : Time::delta()) * speed;
  takeTransition();
  fade(seconds);
  // Copied after the transition and the fade, which may change the current layer, and before its
  // phase moves. `phaseNow` is likewise taken early, since a root motion handler may switch
  // states.
  const Layer before = layers_.back();
  for (Layer& layer : layers_) advanceLayer(layer, seconds);
  const float phaseNow = phase();
  if (poseIsStale_) applyPose();
  if (applyRootMotion) onRootMotion(object().rotation() * rootVelocity() * seconds);
  raiseEvents(before, phaseNow);
}

void Animator::enter(int state, float fadeSeconds) {
  if (fadeSeconds <= 0) layers_.clear();
  // A layer that joins others starts at 0 and is raised by `fade`. With no layer to fade from, it
  // has full weight at once.
  layers_.push_back({.state = state, .weight = layers_.empty() ? 1.f : 0.f});
  fadeSeconds_ = fadeSeconds;
  poseIsStale_ = true;
}

void Animator::takeTransition() {
  for (const AnimationGraph::Transition& transition : graph_->transitions()) {
    if (applies(transition)) return enter(transition.to, transition.fadeSeconds);
  }
}

bool Animator::applies(const AnimationGraph::Transition& transition) const {
  const Layer& current = layers_.back();
  // A transition from any state is passed over once its destination is current; otherwise it would
  // restart that state every frame while its condition holds.
  if (transition.from == kNone ? transition.to == current.state : transition.from != current.state) return false;
  if (transition.parameter == kNone) return current.phase >= 1;
  return holds(transition.condition, parameters_[transition.parameter]);
}

void Animator::fade(float seconds) {
  if (layers_.size() == 1) return;
  poseIsStale_ = true;
  const float before = layers_.back().weight;
  const float after = clamp01(before + std::abs(seconds) / fadeSeconds_);
  // Keeps the weights adding up to 1. With layers at 0.4 and 0.6, a third that reaches 0.5 leaves
  // them 0.2 and 0.3. The divisor is not 0, because a layer that reaches 1 drops the others.
  for (Layer& layer : layers_) layer.weight *= (1 - after) / (1 - before);
  layers_.back().weight = after;
  if (after == 1) layers_.erase(layers_.begin(), layers_.end() - 1);
}

Animator::Mix Animator::mixOf(const Layer& layer) const {
  const AnimationGraph::State& state = graph_->states()[layer.state];
  const AnimationGraph::Motion* upper = &state.motions.front();
  if (state.motions.size() == 1) return {upper, upper, 0};
  const float value = parameters_[state.blendParameter];
  // The search starts at the second point and stops at the last, so there is a pair for any value.
  // Points at 0, 2 and 5 with a value of 3 give the pair 2 and 5.
  ++upper;
  while (upper != &state.motions.back() && upper->at < value) ++upper;
  const AnimationGraph::Motion* lower = upper - 1;
  return {lower, upper, fractionBetween(lower->at, upper->at, value)};
}

void Animator::advanceLayer(Layer& layer, float seconds) {
  const StateSettings& settings = settings_[layer.state];
  const int direction = graph_->states()[layer.state].directionParameter;
  const bool runsBackwards = direction != kNone && parameters_[direction] == 0;
  const float step = seconds * settings.speed / std::max(mixOf(layer).seconds(), kShortestClipSeconds);
  float phase = layer.phase + (runsBackwards ? -step : step);
  if (!settings.loops) phase = clamp01(phase);
  // A clip held at either end stops here, leaving the pose fresh and `hasBegun` as it was.
  if (phase == layer.phase) return;
  layer.phase = phase;
  layer.hasBegun = true;
  poseIsStale_ = true;
}

void Animator::applyPose() {
  poseIsStale_ = false;
  if (!mixer_.isBound()) mixer_.bind(*graph_, object());
  for (const Layer& layer : layers_) {
    const Mix mix = mixOf(layer);
    // Only loops are wrapped: a finished clip rests at phase 1, which wrapping would turn into 0,
    // its first pose.
    const float phase = settings_[layer.state].loops ? wrap(layer.phase, 1) : layer.phase;
    if (mix.share < 1) mixer_.add(*mix.lower, phase * mix.lower->clip.seconds, layer.weight * (1 - mix.share));
    if (mix.share > 0) mixer_.add(*mix.upper, phase * mix.upper->clip.seconds, layer.weight * mix.share);
  }
  mixer_.apply(*graph_);
}

void Animator::raiseEvents(const Layer& before, float phaseNow) {
  if (phaseNow <= before.phase) return;
  const Mix mix = mixOf(before);
  const AnimationClip& clip = (mix.share < 0.5f ? mix.lower : mix.upper)->clip;
  for (const AnimationEvent& event : clip.events) {
    float due = fractionBetween(0, clip.seconds, event.seconds);
    // Moves the event to its latest turn up to now: one at 0.25 of the cycle, with the phase going
    // from 3.2 to 3.3, is due at 3.25. Before its first turn the floor is -1, which `max`
    // discards.
    if (settings_[before.state].loops) due += std::max(0.f, std::floor(phaseNow - due));
    // An event right at the starting phase counts on the first step. Later steps leave out their
    // starting phase, because the step that reached it has raised that event.
    const bool wasAhead = before.hasBegun ? due > before.phase : due >= before.phase;
    if (wasAhead && due <= phaseNow) event.call(object());
  }
}

Vec3 Animator::rootVelocity() const {
  Vec3 velocity;
  for (const Layer& layer : layers_) {
    // Blended clips share one cycle, so it is their strides that mix, not their speeds.
    const Mix mix = mixOf(layer);
    // Strides of 1 m in 1 s and 2 m in 0.5 s, mixed equally, give 1.5 m in 0.75 s: 2 m/s, where
    // averaging the speeds would give 2.5.
    const Vec3 stride = lerp(mix.lower->clip.rootVelocity * mix.lower->clip.seconds,
                             mix.upper->clip.rootVelocity * mix.upper->clip.seconds, mix.share);
    velocity += stride * (layer.weight * settings_[layer.state].speed / std::max(mix.seconds(), kShortestClipSeconds));
  }
  return velocity;
}

}  // namespace lumbreck
