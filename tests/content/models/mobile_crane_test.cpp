/*
 * Operates a mobile crane the way a player does, by holding one control for some seconds, and
 * reads the positions of its parts. Controls highlight parts from the start but move them only
 * once Inititate has been called. The second test adds a load and a destination as trigger boxes
 * and follows the load from the ground to the hook and on to the destination.
 */
#include "content/models/cranes/mobile_crane.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/world/cranes/crane_pickable.h"
#include "game/world/cranes/mobile_crane_controller.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using Crane = MobileCraneController;

class MobileCraneTest : public EngineTest {
 protected:
  MobileCraneTest() {
    // The root stays inactive until the crane is complete, so its components do not start on a
    // half-built model. Two frames then let them settle before a test reads anything.
    SceneObject& root = SceneObject::createInactive("Crane");
    crane = buildMobileCrane(root, 1);
    root.setActive(true);
    runFrames(2);
  }

  // Runs the frames between start and stop, so the control acts for the whole time and is released
  // before the next.
  void hold(int control, float seconds) {
    crane->startOperating(control);
    runSeconds(seconds);
    crane->stopOperating();
  }

  static SceneObject& addBox(Vec3 position) {
    SceneObject& box = SceneObject::create("Box");
    box.setPosition(position);
    box.add<BoxCollider>(Vec3(1), Vec3(), Solidity::Trigger);
    box.add<RigidBody>(Motion::Kinematic);
    return box;
  }

  Ref<Crane> crane;
};

TEST_F(MobileCraneTest, HighlightsBeforeItsTaskButMovesOnlyAfterAndWithinItsLimits) {
  // A reference to the renderer's own field, not a copy of it, so the later comparisons see each
  // change of material.
  const auto& bodyMaterial = crane->body->get<Renderer>()->material;
  crane->startOperating(Crane::kBodyLeft);
  runSeconds(1);
  EXPECT_EQ(bodyMaterial, crane->materialToBeChangeWith);
  EXPECT_EQ(crane->body->localPosition().z, 0);
  // Taking up another control without stopping the first must also take the highlight off the
  // body.
  crane->startOperating(Crane::kBoomDown);
  EXPECT_NE(bodyMaterial, crane->materialToBeChangeWith);

  crane->Inititate();
  // Eight seconds are enough to bring the boom, the arm and the hook to their limits; what is
  // checked is that they stop there.
  for (const int control : {Crane::kBodyRight, Crane::kBoomDown, Crane::kArmForward, Crane::kHookDown})
    hold(control, 8);
  EXPECT_NEAR(crane->body->localPosition().z, -8, 0.05f);
  EXPECT_NEAR(eulerOf(crane->arm1->localRotation()).z, crane->arm1DownLimit, 0.2f);
  EXPECT_NEAR(crane->arm4->localPosition().x, crane->arm4ForwardLimit, 0.01f);
  EXPECT_NEAR(crane->hook->position().y, kSlingHeight, 0.03f) << "the hook's floor is the ring of a load on the ground";
}

TEST_F(MobileCraneTest, APieceDropsOnlyWhileItHangsAndOnceAndTheRopeStaysOnTheHook) {
  // How far the rope's lower end is from the hook. It is measured at rest first and must be the
  // same after all the moves.
  const auto ropeGap = [this] { return crane->rope->get<Renderer>()->bounds().min.y - crane->hook->position().y; };
  const float gapAtRest = ropeGap();
  // The point below the hook at the height of a load's ring, so lowering the hook straight down
  // reaches it.
  const Vec3 ring = flattened(crane->hook->position()) + kUp * kSlingHeight;
  auto& piece = addBox(ring).add<CranePickable>();
  piece.tagOfClaw = Crane::kHookTag;
  piece.tagOfDestination = "Destination";
  int drops = 0;
  piece.onDrop.subscribe(piece, [&drops] { ++drops; });
  // The destination starts in the same place as the piece. They touch for a second, yet no drop
  // may count, because the piece is not hanging from the hook.
  SceneObject& destination = addBox(ring);
  destination.setTag("Destination");
  runSeconds(1);
  EXPECT_EQ(drops, 0);

  // Moved up and 4 along z, out of reach of the piece until the crane has carried it there.
  destination.setPosition(ring + Vec3(0, 2, 4));
  crane->Inititate();
  // The control is still held when the hook takes the piece, and the hook ends at its carrying
  // height instead of going on down.
  hold(Crane::kHookDown, 7);
  EXPECT_EQ(piece.object().parent(), crane->hook);
  EXPECT_NEAR(crane->hook->localPosition().y, Crane::kCarryingHeight, 0.01f);
  // Moves the crane towards positive z, where the destination now is; lowering the hook there sets
  // the piece down.
  hold(Crane::kBodyLeft, 2);
  hold(Crane::kHookDown, 3);
  // The hook goes on being lowered for the rest of the three seconds, and that must not cause a
  // second drop.
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(piece.object().parent(), Ref(&destination));
  EXPECT_NEAR(ropeGap(), gapAtRest, 0.05f);
}

}  // namespace
}  // namespace lumbreck
