/*
 * Computes human poses from formulas over a phase from 0 to 1 and bakes them into the clips of
 * three cached animation graphs, for passengers, pushers and the player. A pose starts from the
 * skeleton or from another pose, and as a rule the body is moved before the feet and arms are set,
 * so that the limbs reach from where the body has ended up. A later placement of a hand overrides
 * the hanging arm, which is how gestures are laid over a standing pose.
 */
#include "content/models/people/human_motion.h"

#include "content/models/people/human_rig.h"
#include "content/models/rigging/gait.h"
#include "engine/core/resources.h"

namespace lumbreck {
namespace {

constexpr float kSides[] = {1, -1};
constexpr float kAnkleHeight = 0.08f;
constexpr Vec3 kBallFromAnkle{0, -0.06f, 0.115f};
constexpr Vec3 kHeelFromAnkle{0, -kAnkleHeight, -0.05f};
constexpr int kStepsPerCycle = 32;
constexpr float kJumpSeconds = 0.85f;

/// What tells a walk from a run. Angles are in degrees, lengths in metres.
struct Carriage {
  Gait gait;
  float lean;
  float crouch;
  /// How far the hips rise from the middle of their travel as they pass over a foot; a runner's sink.
  float bob;
  float armSwing;
  float elbow;
  float footAhead;
};

constexpr Carriage kWalk{{kPersonWalkSpeed, 0.94f, 0.58f, 0.055f}, 3, 0.025f, 0.021f, 20, 18, -0.04f};
constexpr Carriage kRun{{2.8f, 0.66f, 0.36f, 0.2f}, 10, 0.045f, -0.024f, 38, 82, -0.08f};
constexpr Carriage kPush{{1, 1, 0.64f, 0.06f}, 26, 0.11f, 0.012f, 0, 0, -0.2f};

float wave(float phase) { return std::sin(kTau * phase); }

/// `swing` is forwards and `spread` out from the body.
void hangArm(Posture& posture, float side, float swing, float spread, float elbow) {
  // The skeleton rests with its arms kRestingArmDegrees out from the body, so that angle is taken
  // off and a `spread` of 0 hangs straight down. The elbow's hinge is tilted to match the resting
  // arm.
  const Vec3 hinge = axisAngle(kForward, side * kRestingArmDegrees) * kRight;
  posture.turn(onSide(kUpperArm, side), euler(-swing, 0, side * (spread - kRestingArmDegrees)));
  posture.turn(onSide(kForearm, side), axisAngle(hinge, -elbow));
}

/// Positions are given as for the right side.
void placeHand(Posture& posture, float side, Vec3 wrist, Vec3 elbowToward) {
  const Vec3 mirror(side, 1, 1);
  posture.reach(onSide(kHand, side), wrist * mirror, elbowToward * mirror, -kForward);
}

/// `ground` is under the ankle of the flat foot, which rolls over its ball for a positive `pitch`, else its heel.
void placeFoot(Posture& posture, float side, Vec3 ground, float pitch = 0, float toeOut = 0) {
  const Vec3 pivot = pitch > 0 ? kBallFromAnkle : kHeelFromAnkle;
  const Quat roll = euler(pitch, 0, 0);
  // Adding `pivot` and taking off the rolled `pivot` keeps the ball or heel in place while the
  // ankle swings over it. At a pitch of 0 the two cancel, and the ankle sits 0.08 above `ground`.
  const Vec3 ankle = ground * Vec3(side, 1, 1) + kUp * kAnkleHeight + pivot - roll * pivot;
  const Quat heading = euler(0, side * toeOut, 0);
  posture.reach(onSide(kFoot, side), ankle, heading * kForward + kUp * 0.2f, kForward);
  posture.orient(onSide(kFoot, side), heading * roll);
  posture.turn(onSide(kToes, side), euler(-std::max(pitch, 0.f) * (1 - smoothStep(0, 0.05f, ground.y)), 0, 0));
}

float footPitch(const Footfall& foot) {
  constexpr float kHeelStrike = -16;
  constexpr float kToeOff = 42;
  // Progress runs from 0 to 1 on the ground and on to 2 in the air. The foot lands at -16 degrees,
  // is flat from 0.2 to 0.55, leaves at 42 and swings back to -16, so the branches meet at both
  // changes.
  if (!foot.isPlanted()) return lerp(kToeOff, kHeelStrike, smoothStep(1.1f, 1.9f, foot.progress));
  return kHeelStrike * (1 - smoothStep(0, 0.2f, foot.progress)) +
         kToeOff * square(fractionBetween(0.55f, 1, foot.progress));
}

Posture standing(float phase) {
  const float sway = wave(phase);
  const float breath = wave(phase + 0.2f);
  Posture posture(humanSkeleton(Build::Male));
  posture.shift({0.008f * sway, -0.005f, 0});
  posture.turn(kHips, euler(0, 0, 0.8f * sway));
  posture.turn(kChest, euler(0.8f * breath, 0, -1.2f * sway));
  posture.turn(kHead, euler(-0.6f * breath, 2.5f * wave(phase + 0.4f), 0.8f * sway));
  for (const float side : kSides) {
    placeFoot(posture, side, {0.108f, 0, 0}, 0, 8);
    hangArm(posture, side, -3 + breath, 9, 17 + 1.5f * breath);
  }
  return posture;
}

Posture striding(const Carriage& carriage, float phase) {
  // The right foot is down from phase 0 to `stance`, so this is 0 as the hips pass over it: at
  // phase 0.3 for a stance of 0.6. The sideways shift peaks there once a cycle; the bob, at twice
  // the rate, repeats over the left foot.
  const float overRightFoot = phase - carriage.gait.stance / 2;
  const float rightAhead = std::cos(kTau * phase);
  Posture posture(humanSkeleton(Build::Male));
  posture.shift({0.014f * std::cos(kTau * overRightFoot),
                 carriage.bob * std::cos(2 * kTau * overRightFoot) - carriage.crouch, 0});
  posture.turn(kHips, euler(carriage.lean / 2, -6 * rightAhead, 0));
  posture.turn(kSpine, euler(carriage.lean / 2, 5 * rightAhead, 0));
  posture.turn(kChest, euler(0, 6 * rightAhead, 0));
  posture.orient(kHead, euler(carriage.lean / 4, 0, 0));
  for (const float side : kSides) {
    const Footfall foot = footfallAt(carriage.gait, side > 0 ? phase : phase + 0.5f);
    // Each arm swings against its own leg. Walking at phase 0, with the right foot ahead, the
    // right arm is at -20 - 3 = -23 degrees and the left at 20 - 3 = 17.
    const float swing = -side * rightAhead;
    placeFoot(posture, side, Vec3(0.085f, 0, carriage.footAhead) + foot.offset, footPitch(foot));
    hangArm(posture, side, swing * carriage.armSwing - carriage.elbow / 6, 11, carriage.elbow + 10 * swing);
  }
  return posture;
}

Posture pushing(float phase) {
  Posture posture = striding(kPush, phase);
  for (const float side : kSides) placeHand(posture, side, {0.2f, 1.1f, 0.58f}, {0.5f, -1, 0});
  return posture;
}

/// From standing (0) to seated (1).
Posture sitting(float share) {
  const float lowered = smoothStep(share);
  Posture posture(humanSkeleton(Build::Male));
  posture.shift({0, lerp(-0.005f, kSeatHeight - 0.84f, lowered), 0});
  // The sine leans the body forward only on the way down: 0 standing, 24 + 2 = 26 degrees halfway,
  // and 4 once seated.
  posture.turn(kSpine, euler(24 * std::sin(kPi * share) + 4 * lowered, 0, 0));
  for (const float side : kSides) {
    placeFoot(posture, side, {0.11f, 0, 0.42f * lowered}, 0, 6);
    hangArm(posture, side, 12 * lowered, 9, 17 + 42 * lowered);
  }
  return posture;
}

Posture saluting(float phase) {
  Posture posture = standing(0);
  const float raised = smoothStep(0, 0.25f, phase) * (1 - smoothStep(0.72f, 1, phase));
  // Starts from where the standing pose left the hand, so the arm doesn't jump as `raised` leaves
  // 0. The sine added to the wrist bows its path outward and forward, and vanishes at both ends.
  const Vec3 wrist = lerp(posture.poseOf(kHand).position, Vec3(0.235f, 1.58f, 0.11f), raised);
  placeHand(posture, 1, wrist + Vec3(0.08f, 0, 0.25f) * std::sin(kPi * raised),
            lerp(-kForward, Vec3(1, -0.3f, 0.1f), raised));
  posture.turn(kHead, euler(-3 * raised, 0, 0));
  return posture;
}

/// The body's own rise comes from physics; this tucks the legs and lifts the arms on the way.
Posture jumping(float phase) {
  const float tuck = std::sin(kPi * phase);
  Posture posture = standing(0);
  posture.turn(kSpine, euler(10 * tuck, 0, 0));
  for (const float side : kSides) {
    // The right foot tucks high and ahead (0.30 up, 0.10 forward), the left lower and behind (0.18
    // up, 0.18 back). `tuck` is 0 at both ends, which returns the feet to the ground.
    placeFoot(posture, side, Vec3(0.1f, 0, 0) + Vec3(0, 0.24f + 0.06f * side, 0.14f * side - 0.04f) * tuck, 25 * tuck);
    hangArm(posture, side, (15 - 30 * side) * tuck, 11 + 25 * tuck, 17 + 55 * tuck);
  }
  return posture;
}

Posture flipping(float phase) {
  Posture posture = jumping(phase);
  posture.shift(kUp * (2.8f * phase * (1 - phase)));
  // Comes after the limbs are placed, so they go round with the hips. The full turn ends as it
  // began, and with 32 samples the fastest step is near 21 degrees, well short of a half turn,
  // where the direction would be ambiguous.
  posture.turn(kHips, axisAngle(kRight, -360 * smoothStep(0.1f, 0.9f, phase)));
  return posture;
}

AnimationClip idleClip() { return Posture::bake("Idle", 3.2f, 16, standing).looped(); }

AnimationClip strideClip(std::string name, const Gait& gait, const std::function<Posture(float)>& postureAt) {
  AnimationClip clip = Posture::bake(std::move(name), gait.cycleSeconds, kStepsPerCycle, postureAt).looped();
  clip.rootVelocity = kForward * gait.speed;
  return clip;
}

AnimationClip strideClip(std::string name, const Carriage& carriage) {
  return strideClip(std::move(name), carriage.gait, [&](float phase) { return striding(carriage, phase); });
}

}  // namespace

Posture postureOf(Stance stance) {
  Posture posture = stance == Stance::Sitting ? sitting(1) : standing(0.25f);
  if (stance == Stance::HandsBehind) {
    for (const float side : kSides) placeHand(posture, side, {0.09f, 0.97f, -0.17f}, {1, 0, -0.5f});
  } else if (stance == Stance::OnPhone) {
    placeHand(posture, 1, {0.1f, 1.2f, 0.24f}, {0.3f, -1, -0.5f});
    posture.turn(kHead, euler(20, 6, 0));
  } else if (stance == Stance::Waving) {
    placeHand(posture, 1, {0.42f, 1.68f, 0.1f}, {1, -1, 0});
  }
  return posture;
}

std::shared_ptr<const AnimationGraph> passengerGraph() {
  return Resources::cached<const AnimationGraph>("People/Passenger", [] {
    AnimationGraph graph;
    graph.state(idleClip()).state(strideClip("Walk", kWalk));
    graph.state(Posture::bake("ChangetoSit", 0.7f, 10, sitting));
    graph.state(Posture::bake("Sit", 0.1f, 1, [](float) { return sitting(1); }));
    graph.state(Posture::bake("ExitToStand", 0.7f, 10, [](float phase) { return sitting(1 - phase); }));
    // Each of these states is entered through a parameter of exactly its own name, so renaming a
    // clip means renaming its trigger here and wherever it is set.
    for (const char* state : {"Walk", "ChangetoSit", "Sit", "ExitToStand", "Idle"}) {
      graph.transition(AnimationGraph::kAnyState, state, whenSet(state));
    }
    // One salute for each time the parameter is raised: "Saluted" waits for it to drop again.
    AnimationClip saluted = idleClip();
    saluted.name = "Saluted";
    graph.state(Posture::bake("Salute", 2.2f, 36, saluting)).state(saluted);
    graph.transition("Idle", "Salute", whenSet("salute")).then("Salute", "Saluted");
    graph.transition("Saluted", "Idle", whenClear("salute")).transition("Walk", "Idle", whenClear("Walk"));
    return graph.share();
  });
}

std::shared_ptr<const AnimationGraph> pusherGraph() {
  return Resources::cached<const AnimationGraph>("People/Pusher", [] {
    AnimationGraph graph;
    graph.state(strideClip("Push", kPush.gait, pushing)).state(idleClip());
    return graph.transition("Push", "Idle", whenSet("IdleAnim"), 0.5f).share();
  });
}

std::shared_ptr<const AnimationGraph> playerGraph() {
  return Resources::cached<const AnimationGraph>("People/Player", [] {
    AnimationGraph graph;
    graph.blend("Grounded", "Forward",
                {{0, idleClip()}, {0.5f, strideClip("Walk", kWalk)}, {1, strideClip("Run", kRun)}});
    // No transition in this graph leads into the jump or the backflip, so they have to be started
    // from outside it; each then falls back to "Grounded" by itself.
    graph.state(Posture::bake("Airborne", kJumpSeconds, 16, jumping)).then("Airborne", "Grounded", 0.12f);
    graph.state(Posture::bake("Backflip", 1, kStepsPerCycle, flipping)).then("Backflip", "Grounded", 0.12f);
    for (const char* name : {"Turn", "Jump", "JumpLeg", "Crouch", "OnGround"}) graph.parameter(name);
    return graph.share();
  });
}

}  // namespace lumbreck
