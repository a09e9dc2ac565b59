// The mobile crane: ten hold buttons move its parts, and its hook lifts and lowers a piece by itself.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/world/cranes/cs_controller.h"

namespace lumbreck {

class AudioSource;
class LineRendererArrow;
struct Material;

/// Positions and limits are local to each part's parent, so a parent's scale sets what they are in metres.
class MobileCraneController : public CS_Controller {
 public:
  /// The values of the hold buttons. Left and right are as seen along the boom.
  enum Control {
    kBodyRight = 1,
    kBodyLeft,
    kBoomUp,
    kBoomDown,
    kArmForward,
    kArmBackward,
    kFeetDown,
    kFeetUp,
    kHookDown,
    kHookUp
  };

  static constexpr std::string_view kHookTag = "craneHook";
  static constexpr float kBodyTravel = 8;
  /// The hook's heights: its floor when empty, where it carries a piece, and where it sets one down.
  static constexpr float kEmptyHookFloor = -2;
  static constexpr float kCarryingHeight = -0.9f;
  static constexpr float kSettingHeight = -1.53f;
  /// What the rope's scale changes by in a second.
  static constexpr float kRopeRate = 2.3f;
  /// Of the box collider of a piece that does not hang.
  static constexpr float kRestingBoxHeight = 1.327163f;

  void startOperating(int value);
  void stopOperating();
  void ChangeTarget(Ref<SceneObject> target);
  /// Lowers the boom and draws it in.
  void resetCrane();
  void StartMoveHookDown2(float duration);
  void FixTag();
  /// Puts the hook at that height, with the rope paid out to match.
  void placeHook(float height);

  using CS_Controller::Inititate;
  void Inititate() override;
  void CompleteTask() override;
  void ObjectPicked(CS_Pickable& piece) override;
  void ObjectDropped(CS_Pickable& piece) override;

  void onWake() override;
  void onStart() override;
  void onStep() override;

  Event<> onFeetUp, onFeetDown;
  /// `arm1` is the boom, and `arm2` to `arm4` its telescope.
  Ref<SceneObject> body, arm1, arm2, arm3, arm4, feet1, feet2, hook, rope;
  /// A second.
  float bodyTorqueValue = 20;
  float arm1TorqueValue = 6;
  /// A physics step, of the telescope and of the hook.
  float arm4AddForceValue = 10;
  float arm1UpLimit = 60;
  float arm1DownLimit = 6;
  float arm2BackwardLimit = 4.61f;
  /// Also the hook's ceiling and floor.
  float arm3ForwardLimit = 7.66f;
  float arm3BackwardLimit = 0.66f;
  float arm4ForwardLimit = 7;
  float arm4BackwardLimit = 0.51f;
  float feetUpLimit = 0.5f;
  float feetDownLimit = 0.08f;
  /// The highlight, and the material that it has replaced.
  std::shared_ptr<Material> materialToBeChangeWith, tempMaterial;
  /// The `Control` that was held last.
  int canvasButtonValue = 0;
  /// The control whose part is highlighted, if any.
  std::vector<int> materialsChangedList;
  /// A button is held.
  bool playerNeedsSomething = false;
  Ref<AudioSource> feetLiftSound;
  Ref<LineRendererArrow> rendererArrow;
  Ref<SceneObject> target1;

 private:
  void travel(float direction) const;
  /// These return whether the part had room to move.
  bool luff(float direction) const;
  bool retract(SceneObject& section, float limit) const;
  void moveFeet(float step) const;
  void hoist(float direction) const;

  std::vector<Ref<SceneObject>> partsOf(int value) const;
  void highlight();
  void restoreMaterial();

  void easeHook(float height, float rate, float duration);
  Sequence MoveHookDown(float height, float rate, float duration);
  Sequence resetCraneLoop();

  RunningSequence easing_;
};

}  // namespace lumbreck
