// Shunting in a cargo level: which way the engine drives, and how the waiting wagons join it.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

class GameMaster;
class SplineController;
class TrainMove;
enum class Direction;

class Cargo_Controller : public Component {
 public:
  static constexpr int kWagonCount = 4;
  /// A cab lies this far behind the engine's middle while it drives forward, and as far ahead while it reverses.
  static constexpr float kCabShift = 3.59f;

  /// A change of direction stops the train at once.
  void ForwardTrainCargo();
  void ReverseTrainCargo();
  /// Reverses and points at the throttle.
  void AutoSlctrevCargo();
  /// Ends the shunting and lines the wagons up.
  void OffBtns();
  void BuggySettings();

  void onFrame() override;

  Ref<TrainMove> TrainMoveScript;
  Ref<SceneObject> BtnForward, BtnBackward;
  /// Looks back along the train; its animator has the move that shows the coupling.
  Ref<SceneObject> Camera1;
  /// Follows the train.
  Ref<SceneObject> Camera2;
  /// The coupling shot has begun, and driving forward no longer cuts it short.
  bool CamCragoanimation = false;
  Ref<SceneObject> Atachtrig;
  /// Points at `BtnBackward`.
  Ref<SceneObject> hand;
  bool Reversbool = false;

  // Each of these carries a spline controller. The last axle of either row is the engine's.
  Ref<SceneObject> engine;
  std::array<Ref<SceneObject>, kWagonCount> Buggy;
  std::array<Ref<SceneObject>, kWagonCount + 1> frontAxis, backAxis;
  /// Stands on the track where the coupling happens.
  Ref<SplineController> spline;
  float EnginePos = 0;
  /// From one car's middle to the next one's, and to its own axles.
  float wagonPitch = 13;
  float axleReach = 7;

  /// Points at the throttle, `ScrollBAr`.
  Ref<SceneObject> TutrFingrupimg;
  Ref<ui::Scrollbar> ScrollBAr;
  /// The cabs of the six trains. The first places the others, which may be left empty.
  Ref<SceneObject> Enginecompartment, C91_Locomotivecompartment, SE_engcompartment, Cargocompartment, Bulletcompartment,
      scondBulletcompartment;
  Ref<GameMaster> GMaster;

 private:
  void turnTrain(Direction direction);
  void putOnTrack(SceneObject& part, float position) const;
};

}  // namespace lumbreck
