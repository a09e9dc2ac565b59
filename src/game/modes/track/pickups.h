// Coins and crates: the train knocks them into the air, and from there they fly into the counter.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/sequence.h"
#include "game/modes/track/other_traffic.h"

namespace lumbreck {
class Spline;
namespace ui {
class Text;
}
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

/// What has been picked up in this run; it is only shown.
class Score final : public Component {
 public:
  static inline Ref<Score> instance;

  Ref<ui::Text> scoreValueText;
  int scoreValue = 0;

 private:
  void onWake() override { instance = this; }
};

/// Carries its object to `target`, and there sends it along `spline`.
class MoveToSpline final : public Component {
 public:
  Ref<SceneObject> target;
  bool run = true;
  Ref<Spline> spline;

 private:
  void onFrame() override;
};

/// Sets off its coins in pairs.
class CoinAnimation final : public Component {
 public:
  /// Each coin leaves with the one this many places on.
  static constexpr int kPartnerOffset = 3;

  std::vector<Ref<MoveToSpline>> moveToSplines;
  bool run = false;

 private:
  void onFrame() override;
  Sequence release();
};

/// Throws its crates, seven or more, along three splines.
class cratesAnimation final : public Component {
 public:
  std::vector<Ref<SplineController>> splineController;
  std::array<Ref<Spline>, 3> splines;
  bool run = false;

 private:
  void onFrame() override;
  Sequence scatter();
  void launch(int crate, int path) const;
};

class AnimationTrigger final : public PlayerTrainTrigger {
 public:
  Ref<track_puzzle::cratesAnimation> cratesAnimation;
  Ref<CoinAnimation> coinAnimation;
  bool coins = true;

 private:
  void onPlayerTrain() override;
};

/// The last leg of a pickup: into the counter, where it is counted and gone.
class Destroy final : public Component {
 public:
  void Destroyy();

  bool start = false;
  Ref<SceneObject> target;
  bool coin = true;
  /// Whether a coin sounds; a crate always does.
  bool play = true;

 private:
  void onStart() override;
  void onFrame() override;
};

/// Spins a waiting coin.
class CoinRotate final : public Component {
  void onFrame() override;
};

}  // namespace lumbreck::track_puzzle
