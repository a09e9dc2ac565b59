// A character that walks on a rigid body at the pace of its own animation, and the joystick that steers it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class Animator;
class AudioSource;
class CapsuleCollider;
class RigidBody;

/// Its object has a rigid body, a capsule, an animator and an audio source.
class ThirdPersonCharacter final : public Component {
 public:
  /// Degrees a second for each radian still to turn.
  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  /// Metres a second upward.
  float m_JumpPower = 12;
  float m_RunCycleLegOffset = 0.2f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_GroundCheckDistance = 0.1f;
  /// Seconds between footsteps at full stick.
  float m_StepInterval = 0.3f;
  bool footsSoundActive = true;
  std::vector<AudioClipPtr> m_FootstepSounds;
  bool m_IsGrounded = true;
  bool m_Crouching = false;
  bool damageobjctrlr = false;

  void onStart() override;
  /// `move` is in the world, and at most 1 long counts.
  void Move(Vec3 move, bool crouch, bool jump);
  /// Walks straight ahead for as long as nothing calls `Move`.
  void setautowalk();
  void playerbackflip();
  void offeffectfalling();
  void damageEffect() { damageobjctrlr = false; }
  void speedsteak() { damageobjctrlr = true; }

 private:
  void checkGround();
  void takeOff();
  void fitCapsule(bool crouch);
  void updateAnimator(float pace);
  void advanceFootsteps(float pace);
  void applyRootMotion(Vec3 displacement);

  Ref<RigidBody> body_;
  Ref<Animator> animator_;
  Ref<CapsuleCollider> capsule_;
  Ref<AudioSource> audio_;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
  Vec3 m_GroundNormal;
  float m_CapsuleHeight = 0;
  Vec3 m_CapsuleCenter;
  float m_StepCycle = 0;
  float m_NextStep = 0;
};

class ThirdPersonUserControl final : public Component {
 public:
  static constexpr std::string_view kSidewaysAxis = "HorizontalJoystick";
  static constexpr std::string_view kForwardAxis = "VerticalJoystick";

  Ref<ThirdPersonCharacter> m_Character;
  /// What the joystick's directions are relative to; without it, the world.
  Ref<SceneObject> m_Cam;
  float sprint = 0;
  /// The joystick.
  float h = 0;
  float v = 0;

  void onStart() override;
  void onFrame() override;
  void onStep() override;

 private:
  bool m_Jump = false;
};

}  // namespace lumbreck
