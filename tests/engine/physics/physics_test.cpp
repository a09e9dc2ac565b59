/*
 * Drives bodies, triggers, rays and wheels through the public physics interface and checks what
 * they report. The fixture's helpers build small scenes from boxes and move kinematic objects
 * frame by frame, while a Witness on an object writes down the events it receives. Most
 * expectations follow from the sizes and positions in the scene, so changing one of those usually
 * means working out the numbers again. Physics steps 50 times a second, apart from the frame rate,
 * which some tests change through frameSeconds.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using Names = std::vector<std::string>;

// Records events as strings in the order they arrive: "+name" and "-name" for triggers, "hit name"
// and "left name" for collisions. Stays are only counted, since they come with every step, and
// contact keeps the first point of the latest collision.
struct Witness : Component {
  void onTriggerEnter(Collider& other) override { seen.push_back("+" + other.object().name()); }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& other) override { seen.push_back("-" + other.object().name()); }
  void onCollisionEnter(const Collision& collision) override {
    seen.push_back("hit " + collision.other.object().name());
    contact = collision.contacts.at(0);
  }
  void onCollisionExit(const Collision& collision) override {
    seen.push_back("left " + collision.other.object().name());
  }

  Names seen;
  int stays = 0;
  ContactPoint contact;
};

class PhysicsTest : public EngineTest {
 protected:
  static SceneObject& at(std::string name, Vec3 position) {
    SceneObject& object = SceneObject::create(std::move(name));
    object.setPosition(position);
    return object;
  }
  static SceneObject& box(std::string name, Vec3 position, Vec3 size, Solidity solidity = Solidity::Solid) {
    SceneObject& object = at(std::move(name), position);
    object.add<BoxCollider>(size, Vec3(), solidity);
    return object;
  }
  static SceneObject& mover(Vec3 position = {}) {
    SceneObject& object = box("mover", position, Vec3(1));
    object.add<RigidBody>(Motion::Kinematic);
    return object;
  }
  // Centred at -0.5 and 1 high, so its top lies at y 0.
  static SceneObject& floor() { return box("floor", {0, -0.5f, 0}, {400, 1, 400}); }
  // Moves the object before each frame, so physics sees a run of short displacements and not one
  // long jump.
  void slide(SceneObject& object, Vec3 velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      object.setPosition(object.position() + velocity * frameSeconds);
      runFrames();
    }
  }
};

TEST_F(PhysicsTest, TriggerTellsBothSidesEvenWhenDisabledAndStaysEveryStep) {
  Witness& gate = box("gate", {0, 0, 3}, Vec3(2), Solidity::Trigger).add<Witness>();
  gate.setEnabled(false);
  SceneObject& train = at("train", {});
  train.add<RigidBody>(Motion::Kinematic);
  train.addChild("nose").add<BoxCollider>();
  Witness& driver = train.add<Witness>();

  slide(train, {0, 0, 3}, 60);
  // Counts afresh while the train stands inside the gate: one second holds 50 steps.
  driver.stays = 0;
  runSeconds(1);
  EXPECT_NEAR(driver.stays, 50, 1);
  slide(train, {0, 0, 3}, 60);
  EXPECT_EQ(driver.seen, (Names{"+gate", "-gate"}));
  // The gate is told of the child that carries the collider, while the driver hears of the gate
  // through the body on its own object.
  EXPECT_EQ(gate.seen, (Names{"+nose", "-nose"}));
}

TEST_F(PhysicsTest, FastMoverMeetsThinTriggersInTheOrderItPassesThemButAJumpMeetsNone) {
  frameSeconds = 0.25f;
  box("far", {0, 0, 6}, {4, 4, 0.1f}, Solidity::Trigger);
  box("near", {0, 0, 3}, {4, 4, 0.1f}, Solidity::Trigger);
  SceneObject& train = mover();
  Witness& driver = train.add<Witness>();
  runFrames();
  // 34 units a second for 0.25 s is 8.5 a frame, so the first frame alone passes both panels, at 3
  // and 6. The far one was created first, so the order of the events cannot come from the order of
  // creation.
  slide(train, {0, 0, 34}, 2);
  EXPECT_EQ(driver.seen, (Names{"+near", "+far", "-far", "-near"}));

  driver.seen.clear();
  // From z 17 back to -50 in one frame: the path crosses both panels, yet such a leap must not
  // count as passing through them.
  train.setPosition({0, 0, -50});
  runFrames();
  EXPECT_EQ(driver.seen, Names{});
}

TEST_F(PhysicsTest, OverlapIsExactNeedsABodyAndHonoursLayers) {
  // Turned by 45 degrees, its bounding box reaches x -1.3 and so covers the mover at the origin.
  // The box itself stays about 2 away, beyond the mover's corners at 0.71, so a test of bounds
  // alone would report a false entry.
  box("diagonal", {3, 0, 0}, {0.2f, 2, 12}, Solidity::Trigger).setRotation(euler(0, 45, 0));
  box("ignored", {}, Vec3(2), Solidity::Trigger).setLayer(13);
  Physics::ignoreBetweenLayers(0, 13);
  // These two overlap, but neither has a body, so no event is due.
  box("scenery", {50, 0, 0}, Vec3(1));
  Witness& idle = box("idle", {50, 0, 0}, Vec3(2), Solidity::Trigger).add<Witness>();
  Witness& driver = mover().add<Witness>();
  runFrames(5);
  EXPECT_EQ(driver.seen, Names{});
  EXPECT_EQ(idle.seen, Names{});
}

TEST_F(PhysicsTest, TriggerSwitchedOffLeavesSilentlyAndEntersAgain) {
  SceneObject& gate = box("gate", {}, Vec3(2), Solidity::Trigger);
  Witness& driver = mover().add<Witness>();
  runFrames(3);
  gate.setActive(false);
  driver.stays = 0;
  runFrames(3);
  EXPECT_EQ(driver.stays, 0);
  gate.setActive(true);
  runFrames(3);
  gate.destroy();
  runFrames(3);
  // Neither switching off nor destroying the gate yields "-gate", so code that pairs entries with
  // exits has to allow for that.
  EXPECT_EQ(driver.seen, (Names{"+gate", "+gate"}));
}

TEST_F(PhysicsTest, BodyLandsOnTerrainWithOneContactAndTakesPushes) {
  at("ground", {-10, 0, -10})
      .add<TerrainCollider>(std::make_shared<HeightField>(HeightField{3, 3, {10, 10}, std::vector<float>(9, 2)}));
  SceneObject& crate = box("crate", {1, 3, 4}, Vec3(1));
  RigidBody& body = crate.add<RigidBody>(Motion::Dynamic, 10.f);
  Witness& witness = crate.add<Witness>();
  runSeconds(4);
  // The ground is 2 high and the crate's half height is 0.5.
  EXPECT_NEAR(crate.position().y, 2.5f, 0.05f);
  EXPECT_EQ(witness.seen, Names{"hit ground"});
  EXPECT_GT(witness.contact.normal.y, 0.9f);
  EXPECT_NEAR(witness.contact.position.y, 2, 0.1f);

  body.addForce({0, 2500, 0});
  // The force acts for one step of 0.02 s and shows in the velocity at once: 2500 / 10 * 0.02 = 5.
  EXPECT_FLOAT_EQ(body.velocity.y, 5);
  runSeconds(0.5f);
  // Half a second at 5 upward under gravity: 2.5 + 2.5 - 1.2 is about 3.8, close to the top of the
  // flight.
  EXPECT_NEAR(crate.position().y, 3.75f, 0.15f);
  crate.setPosition({0, 50, 0});
  runFrames(2);
  EXPECT_NEAR(crate.position().y, 50, 0.1f);
}

TEST_F(PhysicsTest, KinematicBodyThrowsASleepingOneAndReportsAFixedOne) {
  // Puts the floor's top at -0.5, where the crate rests. The heights are chosen so that the crate,
  // whose top is at 0.5, slides under the buffer's lower edge at 0.6, while the train, whose top
  // is at 0.7, runs into it.
  floor().setPosition({0, -1, 0});
  SceneObject& crate = box("crate", {0, 0, 5}, Vec3(1));
  crate.add<RigidBody>();
  box("buffer", {0, 1.1f, 9}, Vec3(1));
  SceneObject& train = mover({0, 0.2f, 0});
  Witness& driver = train.add<Witness>();
  // Gives the crate time to fall asleep, so that the blow has to wake it.
  runSeconds(3);
  slide(train, {0, 0, 20}, 27);
  EXPECT_GT(crate.position().z, 9);
  EXPECT_EQ(driver.seen.front(), "hit crate");
  EXPECT_EQ(std::ranges::count(driver.seen, "hit buffer"), 1);
}

TEST_F(PhysicsTest, DynamicBodyMovesEvenlyBetweenSteps) {
  frameSeconds = 1 / 144.f;
  SceneObject& puck = box("puck", {}, Vec3(1));
  RigidBody& body = puck.add<RigidBody>();
  body.useGravity = false;
  body.velocity = {14.4f, 0, 0};
  runFrames(10);
  for (int frame = 0; frame < 10; ++frame) {
    const float before = puck.position().x;
    runFrames();
    // 14.4 / 144 = 0.1 a frame. A step moves the puck 0.288, so showing bare step positions would
    // give frames of 0 and 0.288 instead.
    EXPECT_NEAR(puck.position().x - before, 0.1f, 0.001f);
  }
}

TEST_F(PhysicsTest, RaysHonourFiltersShapesAndScale) {
  box("trigger", {0, 0, 3}, Vec3(1), Solidity::Trigger);
  SceneObject& ball = at("ball", {0, 0, 8});
  ball.add<SphereCollider>(0.5f);
  ball.setLocalScale(2);
  ball.setLayer(5);
  at("wall", {0, 0, 20})
      .add<MeshCollider>(std::make_shared<Mesh>(MeshData{{{{-5, -5, 0}}, {{0, 5, 0}}, {{5, -5, 0}}}, {0, 1, 2}}));
  const Ray ray{{}, kForward};

  // The trigger is 1 deep around z 3, so its near face is at 2.5.
  EXPECT_FLOAT_EQ(Physics::raycast(ray, 100).value().distance, 2.5f);
  EXPECT_EQ(Physics::raycast(ray, 100).value().normal, -kForward);
  EXPECT_FALSE(Physics::raycast(ray, 2));
  // A radius of 0.5 scaled by 2 is 1, which puts the ball's near side at 7.
  EXPECT_NEAR(Physics::raycast(ray, 100, {.hitsTriggers = false}).value().distance, 7, 0.01f);
  // Starts inside the trigger, which is not reported from within; the layer filter leaves out the
  // ball, so the wall is next.
  EXPECT_NEAR(Physics::raycast({{0, 0, 3}, kForward}, kInfinity, {.layers = layerBit(0)}).value().point.z, 20, 0.01f);
  EXPECT_EQ(Physics::raycastAll(ray, 100, {.ignoring = ball}).size(), 2U);
  // At x 1.4 the sweep reaches the ball, since 1 + 0.5 exceeds 1.4, but misses the trigger, since
  // 0.5 + 0.5 does not.
  EXPECT_EQ(Physics::sphereCast({{1.4f, 0, 0}, kForward}, 0.5f, 100).value().collider->object().name(), "ball");
  ball.setPosition({9, 0, 8});
  EXPECT_EQ(Physics::raycastAll(ray, 100).size(), 2U);
}

TEST_F(PhysicsTest, AnOutlineStopsOnlyTheRaysThatAskForIt) {
  floor();
  box("outline", {0, 2, 0}, Vec3(2)).setLayer(kOutlineLayer);
  SceneObject& crate = box("crate", {0, 6, 0}, Vec3(1));
  crate.add<RigidBody>();
  Witness& witness = crate.add<Witness>();
  // At x 0.8 the ray misses the crate, which is 0.5 to each side, but meets the outline, which is
  // 1 to each side and has its top at y 3.
  const Ray down{{0.8f, 10, 0}, -kUp};
  EXPECT_NEAR(Physics::raycast(down, 20, {.layers = layerBit(kOutlineLayer)}).value().point.y, 3, 0.01f);
  EXPECT_NEAR(Physics::raycast(down, 20).value().point.y, 0, 0.01f);
  EXPECT_NEAR(Physics::raycast(down, 20, {.layers = kTangibleLayers}).value().point.y, 0, 0.01f);
  runSeconds(3);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.05f);
  EXPECT_EQ(witness.seen, Names{"hit floor"});
}

TEST_F(PhysicsTest, RaysSeeEveryChangeMadeSinceTheLastRay) {
  SceneObject& holder = at("holder", {});
  BoxCollider& wall = holder.addChild("wall", {0, 0, 10}).add<BoxCollider>(Vec3(2));
  const auto triangleAt = [](float z) { return MeshData{{{{-5, -5, z}}, {{0, 5, z}}, {{5, -5, z}}}, {0, 1, 2}}; };
  const auto panel = std::make_shared<Mesh>(triangleAt(0));
  at("panel", {0, 0, 30}).add<MeshCollider>(panel);
  const auto distance = [] {
    const std::optional<RayHit> hit = Physics::raycast({{}, kForward}, 100, {.hitsTriggers = false});
    return hit ? hit->distance : kInfinity;
  };
  // The changes add up, so each distance depends on the rows before it and the order matters. No
  // frame runs between a change and its ray. With the parent at 5 the wall's centre is at 15: its
  // near face is at 14 with size 2 and at 13 with size 4. Whenever the wall is out of the way, the
  // panel is hit at 30, or at 20 once its mesh has moved by -10.
  const struct {
    const char* change;
    std::function<void()> make;
    float distance;
  } kChanges[] = {
      {"nothing", [] {}, 9},
      {"its parent moves",
       [&] {
         holder.setPosition({0, 0, 5});
       },
       14},
      {"it grows", [&] { wall.setSize(Vec3(4)); }, 13},
      {"it becomes a trigger", [&] { wall.setTrigger(true); }, 30},
      {"it is solid again", [&] { wall.setTrigger(false); }, 13},
      {"it is switched off", [&] { wall.setEnabled(false); }, 30},
      {"the panel's mesh moves", [&] { panel->replace(triangleAt(-10)); }, 20},
      {"it is switched on", [&] { wall.setEnabled(true); }, 13},
      {"its parent is put away", [&] { holder.setActive(false); }, 20},
  };
  for (const auto& [change, make, expected] : kChanges) {
    make();
    EXPECT_NEAR(distance(), expected, 0.01f) << "after " << change;
  }
}

TEST_F(PhysicsTest, PlanarCollidersMeetAtAnyDepthAndTheFrontOneIsPicked) {
  at("cell", {0, 0, 9}).add<RectCollider>(Vec2(2), Vec2(), Solidity::Trigger);
  SceneObject& tile = at("tile", {});
  tile.add<CircleCollider>(0.5f);
  tile.add<RigidBody>(Motion::Kinematic);
  Witness& witness = tile.add<Witness>();
  box("solid", {}, Vec3(3), Solidity::Trigger);
  runFrames(2);
  // The cell is 9 deeper than the tile and still meets it, while the box around the tile, which is
  // not planar, does not.
  EXPECT_EQ(witness.seen, Names{"+cell"});
  EXPECT_EQ(Physics::colliderAt({0.2f, 0})->object().name(), "tile");
  // The point is 0.64 from the centre, outside the circle of 0.5 but inside the cell.
  EXPECT_EQ(Physics::colliderAt({0.45f, 0.45f})->object().name(), "cell");
  // Outside the cell, which ends at 1, though within the box, which ends at 1.5 and is not picked.
  EXPECT_FALSE(Physics::colliderAt({1.2f, 0}));
}

TEST_F(PhysicsTest, WheelsCarryDriveSteerAndBrake) {
  floor();
  SceneObject& car = at("car", {0, 0.1f, 0});
  car.add<BoxCollider>(Vec3(1.8f, 1, 4), Vec3(0, 0.9f, 0));
  RigidBody& body = car.add<RigidBody>(Motion::Dynamic, 1200.f);
  std::vector<Ref<RaycastWheel>> wheels;
  // The order fixes the indices used below: 0 and 1 are the front wheels, 2 and 3 the rear ones.
  for (const float z : {1.3f, -1.3f}) {
    for (const float x : {-0.8f, 0.8f}) wheels.emplace_back(car.addChild("wheel", {x, 0.35f, z}).add<RaycastWheel>());
  }
  runSeconds(4);
  EXPECT_LT(length(car.position()), 0.02f);

  wheels[2]->motorTorque = wheels[3]->motorTorque = 600;
  runSeconds(3);
  // Two torques of 600 at a radius of 0.35 push with about 3430, which moves 1200 at 2.9 a second
  // squared. That makes 8.6 after 3 s without losses, a little above what is expected.
  EXPECT_NEAR(body.velocity.z, 8.1f, 0.5f);
  // Compares the speed of the tyre's surface with the car's: they agree when the wheel rolls
  // without slipping.
  EXPECT_NEAR(wheels[2]->rpm() / 60 * kTau * 0.35f, body.velocity.z, 0.2f);

  wheels[2]->motorTorque = wheels[3]->motorTorque = 0;
  wheels[0]->steerAngle = wheels[1]->steerAngle = 15;
  runSeconds(1);
  // At about 8.1 with a wheelbase of 2.6, a steering angle of 15 degrees turns the car by some 48
  // degrees in a second if no tyre slips; real grip gives a little less.
  EXPECT_NEAR(headingOf(car.forward()), 43, 10);
  for (const Ref<RaycastWheel>& wheel : wheels) wheel->brakeTorque = 1500;
  runSeconds(2);
  EXPECT_LT(length(body.velocity), 0.02f);
  EXPECT_GT(car.up().y, 0.99f);
}

}  // namespace
}  // namespace lumbreck
