// The conductor's three lessons. The second train brings "tap to stop"; the first brings the swipe, and then the tap
// that lets the second go again.
#pragma once

#include <string>

#include "game/modes/track/train_in_controle_tutorial.h"

namespace lumbreck::track_puzzle {

class ConnectTracksconductor;

/// Beside the builder of each of the two trains.
class conductormodetutorial final : public Component {
 public:
  Ref<SceneObject> handIcon1;
  Ref<SceneObject> handIcon2;
  /// The builders of the first and of the second train.
  Ref<ConnectTracksconductor> ConnectTracksconductorScrcipt;
  Ref<ConnectTracksconductor> ConnectTracksconductorScrcipt2;
  std::vector<TrackInfo> trackInfos;
  int counter = 0;
  /// This one rides on the second train.
  bool train2 = false;
  /// The swipe has been taught.
  bool lasttrainbool = false;

 private:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  Sequence teachSwipe();
  Sequence teachStart();
  Sequence teachStop();
  /// Shows the hand and the text until `isDone`.
  static Sequence hint(Ref<SceneObject> hand, std::string text, std::function<bool()> isDone);
};

}  // namespace lumbreck::track_puzzle
