// What runs and holds each train: signals for all of them, and for some a tap on the train itself.
#pragma once

#include <vector>

#include "game/modes/management/tap_target.h"

namespace lumbreck {
class AiTrainCollision;
class TrainManager;
}  // namespace lumbreck

namespace lumbreck::manager {

/// A train that is held, or stands at a red signal, stays where it is; any other runs at its consist's speed.
struct DrivenTrain {
  /// After the train's own rules, which set the speed that is passed on.
  static constexpr int kDrivingOrder = 1;

  void drive(bool held) const;

  Ref<TrainManager> trainmanagerscript;
  Ref<AiTrainCollision> Aitraincollisionscript;
};

/// A train that only signals stop.
class trainstopstartmanager final : public Component, public DrivenTrain {
 public:
  static constexpr int kExecutionOrder = kDrivingOrder;

  void onFrame() override { drive(trainstop); }

  bool trainstop = false;
};

/// A train that a tap stops and starts.
class GetTrainInfo final : public TapTarget, public DrivenTrain {
 public:
  static constexpr int kExecutionOrder = kDrivingOrder;
  enum class Tutored { No, Stopped, Started };

  void trigerbtn() { InputEventBool = !InputEventBool; }
  /// A tutorial's ways of holding and releasing it.
  void trigeeertuter();
  void trigeeertuterstart();

  void onFrame() override { drive(InputEventBool); }
  void onTap() override { trigerbtn(); }

  /// It is held.
  bool InputEventBool = false;
  Tutored tutorvalue = Tutored::No;
};

/// Passes a tap on a wagon to its train.
class buggytrain final : public TapTarget {
 public:
  void onTap() override { GetTrainInfoscript->trigerbtn(); }

  Ref<GetTrainInfo> GetTrainInfoscript;
};

/// Lets a second finger work trains and points while the first holds the speed-up.
class TrainBtnControler final : public Component {
 public:
  void refreshRefernces();

  void onStart() override;
  void onFrame() override;

  /// Each carries a `GetTrainInfo`, and each of the others a `Change_Path`.
  std::vector<Ref<SceneObject>> buttons_triggers;
  std::vector<Ref<SceneObject>> path_triggers;
};

/// On a train's explosion: nothing moves on once it shows.
class CrashHalt final : public Component {
 public:
  void onEnable() override;
};

}  // namespace lumbreck::manager
