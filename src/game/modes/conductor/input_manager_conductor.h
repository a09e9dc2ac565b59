// Routes the finger to the train that it touched last: a drag lays a strip from that train, a tap stops or starts it.
#pragma once

#include "game/modes/conductor/connect_tracks_conductor.h"

namespace lumbreck::track_puzzle {

class InputManagerTrainInControlconductor final : public Component {
 public:
  static inline Ref<InputManagerTrainInControlconductor> instance;

  /// None is ignored. Choosing another train takes away the strip of the one before.
  void HandleTrackSelection(Ref<ConnectTracksconductor> builder);
  static void ResetTrack(Ref<ConnectTracksconductor> builder);
  std::optional<RayHit> RaycastFromScreen(Vec2 screenPoint) const;
  void TryCreateFirstNode(Vec2 screenPoint) const;
  void ToggleTrainStop() const;

  /// The layers of the trains' tappable colliders.
  LayerMask lm = kAllLayers;
  /// The selected train's builder.
  Ref<ConnectTracksconductor> connectTracks;
  /// The game time at which the last touch on a train began.
  double firstTouchTime = 0;
  bool hitTrain = false;

 private:
  void onWake() override { instance = this; }
  void onFrame() override;
  void readMouse();
  void OnInputBegan(Vec2 screenPoint);
  void OnInputEnded(bool wasCancelled);
  Ref<ConnectTracksconductor> builderAt(Vec2 screenPoint) const;
  bool mayStartStrip() const;

  bool hasSlowedTime_ = false;
};

}  // namespace lumbreck::track_puzzle
