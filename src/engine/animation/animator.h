// Plays an animation graph on the tree under its object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/graph.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Real time goes on while the game is paused.
enum class AnimationClock { Game, Real };

/// Disabling it freezes the pose, and enabling it goes on from there. Switching its object off and on starts again from
/// the first state, with the parameters kept. Unknown parameters and states are ignored.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimationGraph> graph, AnimationClock clock = AnimationClock::Game);

  bool hasParameter(std::string_view name) const;
  void setBool(std::string_view name, bool value) { setFloat(name, value ? 1.f : 0.f); }
  void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
  void setFloat(std::string_view name, float value);
  /// Moves the parameter toward `value`, closing most of the gap in `dampSeconds`.
  void dampFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
  bool getBool(std::string_view name) const { return getFloat(name) != 0; }
  float getFloat(std::string_view name) const;

  /// Cuts to a state, `phase` of the way through it.
  void play(std::string_view state, float phase = 0);
  void crossFade(std::string_view state, float fadeSeconds);
  /// During a fade, the state being entered counts.
  bool isIn(std::string_view state) const;
  /// How many times the current state's clip has been played through: 2.5 is half-way into the third.
  float phase() const { return layers_.empty() ? 0 : layers_.back().phase; }

  /// The engine's side: advances every running animator by this frame.
  static void advanceAll();

  float speed = 1;
  AnimationClock clock;
  /// Whether `onRootMotion` is raised.
  bool applyRootMotion = false;
  /// Each frame, with the world displacement by which the playing clips would carry the object.
  Event<Vec3> onRootMotion;

  void onEnable() override;
  void onDisable() override;

 protected:
  /// This animator's own way of playing a state.
  struct StateSettings {
    float speed = 1;
    bool loops = false;
  };

  /// Null for an unknown state.
  StateSettings* settingsOf(std::string_view state);
  /// Leaves the pose as it is, in no state.
  void leaveAllStates() { layers_.clear(); }

 private:
  /// A state that is playing or fading out.
  struct Layer {
    int state = 0;
    float phase = 0;
    float weight = 1;
    bool hasBegun = false;
  };
  /// The one or two clips that a state plays now.
  struct Mix {
    const AnimationGraph::Motion* lower;
    const AnimationGraph::Motion* upper;
    float share;

    float seconds() const { return lerp(lower->clip.seconds, upper->clip.seconds, share); }
  };

  void advance();
  void enter(int state, float fadeSeconds);
  void takeTransition();
  bool applies(const AnimationGraph::Transition& transition) const;
  void fade(float seconds);
  Mix mixOf(const Layer& layer) const;
  void advanceLayer(Layer& layer, float seconds);
  void applyPose();
  void raiseEvents(const Layer& before, float phaseNow);
  Vec3 rootVelocity() const;

  std::shared_ptr<const AnimationGraph> graph_;
  std::vector<float> parameters_;
  std::vector<StateSettings> settings_;
  /// The last is the current state.
  std::vector<Layer> layers_{Layer{}};
  float fadeSeconds_ = 0;
  /// Spares shut doors and finished clips the writing of a pose that has not changed.
  bool poseIsStale_ = true;
  PoseMixer mixer_;
};

}  // namespace lumbreck
