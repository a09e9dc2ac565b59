// A forklift's fork, worked by a joystick, and what the tagged triggers of a yard do to the forklift.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class AudioSource;
class CameraControllerScript;
class GameMaster;
class RigidBody;

/// The fork's trigger lies on `kForkLayer`, and notices nothing on the other two.
inline constexpr int kForkLayer = 10;
inline constexpr int kDropPlaceLayer = 13;
inline constexpr int kPalletLayer = 15;

class LifterController : public Component {
 public:
  static constexpr std::string_view kLiftAxis = "VerticalFork";
  static constexpr std::string_view kSpreadAxis = "HorizontalFork";

  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onStep() override;
  void onTriggerEnter(Collider& other) override;

  /// Asks the player to park on the train, once the second pallet is set down.
  Ref<SceneObject> forkliftParkMsg;

  // At most one command is set.
  bool upButtonClicked = false;
  bool downButtonClicked = false;
  bool ExpandBool = false;
  bool InwardBool = false;
  bool forksoundRunning = false;
  /// Cleared by whatever the fork has come to rest on; raising it frees it.
  bool forkCanMove = true;
  /// The forklift's own source when left empty.
  Ref<AudioSource> forkSound;

  Ref<SceneObject> fork, forkLeftArm, forkRightArm;
  /// Units a second, between two local heights.
  float upDownRate = 0.05f;
  float maxUpLimit = 3.47f;
  float minDownLimit = 1.487f;
  /// The right tine's range of local x, and how far both tines move in a physics step.
  float maxExpandLimit = 0;
  float minContractLimit = 0;
  float expandCounterAdd = 0.00008f;
  float inwardCounterAdd = 0.00008f;

  /// Switched when the forklift parks on the wagon `parrentbuggy`.
  std::vector<Ref<SceneObject>> OffThese, OnThese;
  Ref<SceneObject> parrentbuggy;
  Ref<CameraControllerScript> CamScript;
  Ref<GameMaster> GMscriptte;
  /// The hint at a drop place.
  Ref<SceneObject> HandDown;
  /// The forklift's controls and the train's.
  Ref<SceneObject> rcccanvas, traincanvas;
  Ref<RigidBody> RGbody;

  /// The forklift is lined up for the player at every pick and drop place.
  bool ShowAutotutrial = false;
  /// The pallets' requests to give the third-person view and the physics back.
  bool Droppaletbool = false;
  bool pickpaletbool = false;
  /// A pick-up has started the wheel view.
  bool OncePickbool = false;
  /// The joystick.
  float y = 0;
  float x = 0;

 private:
  using Command = bool LifterController::*;

  /// Sets that flag alone, or none.
  void command(Command flag);
  void playForkSound(bool playing);
  /// False at the end of the fork's travel.
  bool moveFork();
  void repeatCheck();
  void iskinmatifalse();

  void reachPickPlace(Collider& trigger);
  void reachDropPlace(Collider& trigger);
  void lineUpWith(const SceneObject& place);
  void park(Collider& trigger);
  void completeUnloading(Collider& trigger);

  /// The command that the fork can follow no further.
  Command stalled_ = nullptr;
  bool hasUnloaded_ = false;
};

}  // namespace lumbreck
