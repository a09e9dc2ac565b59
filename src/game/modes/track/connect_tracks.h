// The track puzzle's builder: a strip starts where the player touches the engine's track ahead of the train.
#pragma once

#include "game/modes/track/junction_builder.h"

namespace lumbreck::track_puzzle {

class TrainInColScriptt;

class ConnectTracks final : public JunctionBuilder {
 public:
  static inline Ref<ConnectTracks> instance;

  /// The layers of the tracks' colliders.
  LayerMask lm = kAllLayers;
  /// Where collected coins and crates fly to.
  Ref<SceneObject> animationTarget;
  Ref<TrainInColScriptt> trainInColScriptt;
  /// The tutorial's gate.
  bool canCreate2 = true;

 private:
  StripReach reach() const override;
  JunctionRecord& recordFor(Spline& track) override;
  void putAway(Ref<AdjustPosition>& used) override;

  void onWake() override { instance = this; }
  void onStart() override;
  void onFrame() override;
  void relinkOnArrival();
  void readMouse();
  void readTouch();
  bool tryStartStrip(Vec2 screenPoint, float range);
};

}  // namespace lumbreck::track_puzzle
