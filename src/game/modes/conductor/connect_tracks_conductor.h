// Each of the conductor's trains has a builder of its own. It drives the train, starts strips at its nose, and takes
// each junction away once the train is past it.
#pragma once

#include "game/modes/track/junction_builder.h"

namespace lumbreck::track_puzzle {

class TrainInColScripttconductor;

/// The junctions of one train, oldest first.
class ConnectionInfoconductor final : public JunctionRecord {
 public:
  /// Unlinks the oldest, and hides its strip.
  void DeleteConnection();
  bool owns(const ControlPoint& stripStart) const;
};

class ConnectTracksconductor final : public JunctionBuilder {
 public:
  void startStripAtTrain();

  Ref<SplineController> lastCarSplineController;
  Ref<TrainInColScripttconductor> trainInColScriptt;
  Ref<ConnectionInfoconductor> connectionInfo;
  /// The train runs toward decreasing x.
  bool leftTORight = false;
  /// The tutorial's gate for a mouse that is no finger.
  bool disabletrack = false;
  /// The engine has reached a new track and the last car has not.
  bool refreshed = false;

 private:
  StripReach reach() const override;
  JunctionRecord& recordFor(Spline&) override { return *connectionInfo; }
  void putAway(Ref<AdjustPosition>& used) override { used->ResetToDefaults(); }

  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void keepToOwnJunctions();
  void retirePassedJunction();
  void DeleteConnection() { connectionInfo->DeleteConnection(); }
};

}  // namespace lumbreck::track_puzzle
