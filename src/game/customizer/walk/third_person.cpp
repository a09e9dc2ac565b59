/*
 * Turns joystick input into a walking, turning, jumping body whose ground speed comes from its
 * animation. The control component gathers jump and sprint each frame, then calls `Move` in each
 * physics step. `Move` works out turn and forward amounts, fits the capsule and feeds the
 * animator; the animator's root motion comes back through `applyRootMotion` as the body's
 * velocity. `onStart` must run before `Move`, as it fetches the components and the standing
 * capsule size.
 */
#include "game/customizer/walk/third_person.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/customizer/walk/walk_input.h"

namespace lumbreck {
namespace {

constexpr float kGroundRayHeight = 0.1f;
constexpr float kParameterDampSeconds = 0.1f;
constexpr float kAutoWalkForward = 0.5f;
constexpr float kTakeOffFadeSeconds = 0.1f;
constexpr float kDamageSeconds = 0.7f;
constexpr float kSprintThreshold = 0.8f;
constexpr float kSprintMultiplier = 2.5f;

}  // namespace

void ThirdPersonCharacter::onStart() {
  audio_ = object().get<AudioSource>();
  animator_ = object().get<Animator>();
  body_ = object().get<RigidBody>();
  capsule_ = object().get<CapsuleCollider>();
  m_CapsuleHeight = capsule_->height();
  m_CapsuleCenter = capsule_->center();
  // Turning is done by `Move` alone; otherwise collisions could tip the body over.
  body_->freezeRotation = true;
  animator_->onRootMotion.subscribe(this, &ThirdPersonCharacter::applyRootMotion);
}

// The order matters: `checkGround` sets `m_IsGrounded` again at each call, so `takeOff` has to
// come after it, and the capsule and animator then see the result.
void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
  if (lengthSquared(move) > 1) move = normalize(move);
  move = inverted(object().rotation()) * move;
  checkGround();
  // Takes out the part of the move along the ground normal. With no ground hit the normal is zero
  // and the move stays as it is.
  move -= m_GroundNormal * dot(move, m_GroundNormal);
  // No movement has no direction, though atan2 would make one of a negative zero.
  m_TurnAmount = move == Vec3() ? 0 : std::atan2(move.x, move.z);
  m_ForwardAmount = move.z;
  if (m_TurnAmount != 0) {
    // With the default speeds, a forward amount of 0.5 gives 270 degrees a second per radian, so 1
    // radian off course turns 5.4 degrees in a step of 0.02 s.
    const float turnSpeed = lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().setLocalRotation(object().localRotation() * euler(0, m_TurnAmount * turnSpeed * Time::delta(), 0));
  }
  if (jump && !crouch && animator_->isIn("Grounded")) takeOff();
  fitCapsule(crouch);
  updateAnimator(length(move));
}

/// The character always counts as grounded: a jump is one push upward, and gravity does the rest.
void ThirdPersonCharacter::checkGround() {
  const Ray down{object().position() + kUp * kGroundRayHeight, -kUp};
  const auto hit = Physics::raycast(down, m_GroundCheckDistance, {.hitsTriggers = false, .ignoring = object()});
  m_GroundNormal = hit ? hit->normal : Vec3();
  m_IsGrounded = true;
  animator_->applyRootMotion = true;
}

void ThirdPersonCharacter::takeOff() {
  body_->velocity.y = m_JumpPower;
  m_IsGrounded = false;
  m_GroundCheckDistance = kGroundRayHeight;
  animator_->applyRootMotion = false;
  // "OnGround" is down for one step only, which a slow frame would hide from a transition.
  animator_->crossFade("Airborne", kTakeOffFadeSeconds);
}

// Besides a wish to crouch, anything solid overhead keeps the character down, so it can't stand up
// into a low ceiling. Height and centre are scaled from the sizes stored at the start, so repeated
// changes don't add up.
void ThirdPersonCharacter::fitCapsule(bool crouch) {
  const float probeRadius = capsule_->radius() / 2;
  const Ray up{object().position() + kUp * probeRadius, kUp};
  const RayFilter others{.hitsTriggers = false, .ignoring = object()};
  m_Crouching = (m_IsGrounded && crouch) || Physics::sphereCast(up, probeRadius, m_CapsuleHeight - probeRadius, others);
  const float share = m_Crouching ? 0.5f : 1;
  if (capsule_->height() == m_CapsuleHeight * share) return;
  capsule_->setHeight(m_CapsuleHeight * share);
  capsule_->setCenter(m_CapsuleCenter * share);
}

void ThirdPersonCharacter::updateAnimator(float pace) {
  animator_->dampFloat("Forward", m_ForwardAmount, kParameterDampSeconds, Time::delta());
  animator_->dampFloat("Turn", m_TurnAmount, kParameterDampSeconds, Time::delta());
  animator_->setBool("Crouch", m_Crouching);
  animator_->setBool("OnGround", m_IsGrounded);
  if (m_IsGrounded) {
    // Picks the leading leg by the sign of the value. With an offset of 0.2, phase 0.9 wraps to
    // 0.1 and gives a positive value, while phase 0.4 gives 0.6 and a negative one.
    const float runCycle = wrap(animator_->phase() + m_RunCycleLegOffset, 1);
    animator_->setFloat("JumpLeg", runCycle < 0.5f ? m_ForwardAmount : -m_ForwardAmount);
  } else {
    animator_->setFloat("Jump", body_->velocity.y);
  }
  if (!m_Crouching) advanceFootsteps(pace);
  // Sped up, the jump would end in mid-air and allow another.
  animator_->speed = animator_->isIn("Grounded") && pace > 0 ? m_AnimSpeedMultiplier : 1;
}

void ThirdPersonCharacter::advanceFootsteps(float pace) {
  // The cycle grows with the pace: at pace 1 an interval of 0.3 takes 0.3 s, at pace 0.5 it takes
  // 0.6 s. A body at rest adds nothing.
  if (lengthSquared(body_->velocity) > 0) m_StepCycle += pace * Time::step();
  if (m_StepCycle <= m_NextStep) return;
  // Moved on before the sound checks, so steps that pass in silence aren't made up for later. With
  // fewer than two clips there is no sound.
  m_NextStep = m_StepCycle + m_StepInterval;
  if (!footsSoundActive || !m_IsGrounded || m_FootstepSounds.size() < 2) return;
  // The first place holds the one played last, so that none comes twice running.
  const int picked = Random::shared().rangeInt(1, static_cast<int>(m_FootstepSounds.size()));
  audio_->playOneShot(m_FootstepSounds[picked]);
  std::swap(m_FootstepSounds[picked], m_FootstepSounds.front());
}

void ThirdPersonCharacter::applyRootMotion(Vec3 displacement) {
  // A jump carries on at the speed it began with.
  if (!m_IsGrounded || Time::delta() <= 0 || !animator_->isIn("Grounded")) return;
  // Displacement over time gives speed: 0.03 m in 0.02 s is 1.5 m/s, or 3.75 when sprinting. The
  // vertical speed stays the body's own, so gravity keeps working.
  body_->velocity = flattened(displacement) * (m_MoveSpeedMultiplier / Time::delta()) + kUp * body_->velocity.y;
}

void ThirdPersonCharacter::setautowalk() {
  m_IsGrounded = animator_->applyRootMotion = true;
  m_MoveSpeedMultiplier = animator_->speed = 1;
  animator_->setFloat("Forward", kAutoWalkForward);
}

void ThirdPersonCharacter::playerbackflip() { animator_->play("Backflip"); }

void ThirdPersonCharacter::offeffectfalling() {
  m_IsGrounded = true;
  if (damageobjctrlr) invokeAfter(kDamageSeconds, &ThirdPersonCharacter::damageEffect);
}

void ThirdPersonUserControl::onStart() { m_Character = object().get<ThirdPersonCharacter>(); }

void ThirdPersonUserControl::onFrame() {
  // Holds the request until the next physics step uses it, since a frame may pass without one.
  if (!m_Jump && GameControl::jump) {
    m_Jump = true;
    GameControl::jump = false;
  }
  // In other control modes `sprint` keeps the value it has.
  if (GameControl::manager && GameControl::manager->controlMode == GameControl::ControlMode::touch) {
    sprint = GameControl::Run ? 1 : 0;
  }
  const float multiplier = sprint < kSprintThreshold ? 1 : kSprintMultiplier;
  m_Character->m_MoveSpeedMultiplier = multiplier;
  m_Character->m_AnimSpeedMultiplier = multiplier;
}

void ThirdPersonUserControl::onStep() {
  h = Input::axis(kSidewaysAxis);
  v = Input::axis(kForwardAxis);
  // Flattening and then normalizing keeps full speed when the camera looks down: at a pitch of 60
  // degrees the level part is only 0.5 long.
  const Vec3 ahead = m_Cam ? directionOf(flattened(m_Cam->forward())) : kForward;
  const Vec3 aside = m_Cam ? m_Cam->right() : kRight;
  m_Character->Move(ahead * v + aside * h, false, m_Jump);
  m_Jump = false;
}

}  // namespace lumbreck
