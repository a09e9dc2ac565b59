// A consist: drives one axle along the track network and places every car on the path that it leaves.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/train/train_path_history.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {

class TrainCarManager;
class TrainSplineSettings;

/// Sits on the root of a train, above its `TrainCarManager`s. The first car's `Waggon` gives the speed, and turning
/// that controller's `direction` makes the train back up. The direction that the first car's `FrontAxis` has at the
/// start says which way along the spline the train faces.
class TrainManager : public Component {
 public:
  static constexpr int kExecutionOrder = -50;
  /// How far a following car may be moved along the path to keep its corners clear.
  static constexpr float MaximumCornerAllowance = 2;
  /// The farthest that the navigator travels in one sub-step.
  static constexpr float SampleSpacing = 0.1f;

  /// The nominal origin of car `index` of a train whose front end is at `position`.
  static float GetStartingPosition(int index, float position, float carSize, float carGap);

  /// The first car's `FrontAxis`, the only controller that moves. While the train backs up, its spline and distance are
  /// those of the last axle, which then leads.
  Ref<SplineController> Navigator() const { return navigator; }
  /// The active cars, first car first.
  const std::vector<Ref<TrainCarManager>>& Cars() const { return cars; }
  bool isBackingUp() const { return backing_; }
  /// After the next frame the cars are found and lined up anew, behind wherever the first one stands.
  void RebuildPath() { initialized = false; }
  /// Lets the controller take a connected spline, unless the point has a `JunctionSwitch` that is off.
  void OnNavigatorControlPointReached(const ControlPointReached& event);

  /// Where the train starts; when empty, the spline of the first car's body.
  Ref<lumbreck::Spline> Spline;
  /// Taken from the first car's body after every frame: a value written here lasts only until then.
  float Speed = 0;
  /// The distance along `Spline` at which the front end starts.
  float Position = 0;
  float CarSize = 10;
  float AxisDistance = 8;
  float CarGap = 1;
  float Limit = 0.2f;

 protected:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onAfterFrame() override;
  void onDisable() override;

  std::vector<Ref<TrainCarManager>> cars;

 private:
  /// What a controller had before the consist took it over.
  struct OwnedController {
    Ref<SplineController> controller;
    UpdateMethod updateMethod;
    bool useCache;
  };
  /// A place on the network and a way to go from it.
  struct TrackPlace {
    Ref<lumbreck::Spline> spline;
    float distance = 0;
    Direction direction = Direction::Forward;
  };

  void AcquireControllers();
  void Own(Ref<SplineController> controller);
  bool InitializeConsist();
  void measureCars();
  TrackPlace startingPlace() const;
  void PrepareTrackNetwork(Ref<lumbreck::Spline> spline);
  const TrainSplineSettings* settingsOf(Ref<lumbreck::Spline> spline) const;
  void seedPath();
  void SeedPoint(lumbreck::Spline& spline, float distance);
  Vec3 GetTrackUp(lumbreck::Spline& spline, float curveParameter) const;

  void advanceNavigator(float seconds);
  void turnRound();
  void putNavigator(const TrackPlace& place);
  bool navigatorWasMoved() const;
  static TrackPlace placeOf(const TrainPathPoint& point, Vec3 heading);
  TrainBodyProfile profileInTravelOrder(int rank) const;
  TrainCarPose GetPose(double frontDistance) const;
  void ApplyConsist();

  Ref<SplineController> navigator;
  std::vector<OwnedController> owned_;
  std::vector<std::shared_ptr<TrainSplineSettings>> trackSettings;
  TrainPathHistory path;
  bool initialized = false;
  float historyLength = 0;
  std::vector<float> carOffsets;
  std::vector<TrainBodyProfile> bodyProfiles;

  /// The direction of the first car's body that means "ahead".
  Direction ahead_ = Direction::Forward;
  bool backing_ = false;
  /// Where the consist last left the navigator; no spline until it has been placed once.
  TrackPlace navigatorLeftAt_;
  /// The pose, in the direction of travel, of the car that comes last.
  TrainCarPose trailingPose_;
};

}  // namespace lumbreck
