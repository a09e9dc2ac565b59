/*
 * Checks for two trains that the list of wheels the cab turns is the same as the set of wheels
 * found on the cars, and that a single frame turns each of them by the expected angle. The wheels
 * are gathered independently by part name, compared by address, and then measured across one frame
 * while the train moves.
 */
#include <set>

#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"
#include "play_test.h"

namespace lumbreck {
namespace {

using TrainWheels = PlayTest;

// The step does not depend on the train's speed: a frame of 0.02 seconds gives 10 degrees.
constexpr float kDegreesASecond = 500;

/// Every wheel that can be seen on the cars of the player's train.
std::set<const SceneObject*> wheelsOnTheCars(const TrainMove& cab) {
  static const std::set<std::string_view> kWheelNames{"FL", "FL2", "RL", "RL2", "Axle", "DrivingWheels"};
  std::set<const SceneObject*> wheels;
  for (const Ref<TrainCarManager>& car : cab.TrainManagerScript->object().findAllInTree<TrainCarManager>()) {
    for (const Ref<MeshRenderer>& part : car->object().findAllInTree<MeshRenderer>()) {
      // The whole name has to match, so a wheel part under a new name must be added to the list
      // above or the comparison fails.
      if (kWheelNames.contains(part->object().name())) wheels.insert(&part->object());
    }
  }
  return wheels;
}

TEST_F(TrainWheels, TheCabAloneTurnsEveryWheelOfTheTrainWhileItMovesAndTheRodsFollow) {
  for (const int train : {0, 2}) {
    SCOPED_TRACE(train);
    options.train = train;
    restart();
    game().load(kCareerLevels.first);
    player().tapWhenShown("StartBtn");
    const Ref<TrainMove> cab = Scenes::find<TrainMove>();
    const std::vector<Ref<SceneObject>>& turned = cab->wheelsOfRig(train);
    std::set<const SceneObject*> named;
    for (const Ref<SceneObject>& wheel : turned) named.insert(wheel.get());
    // The set drops repeats, so equal sizes mean that no wheel is listed twice. A repeated one
    // would turn twice as far.
    EXPECT_EQ(named.size(), turned.size()) << "none is turned twice";
    EXPECT_EQ(named, wheelsOnTheCars(*cab));
    // Keeps two empty or nearly empty sets from passing as equal.
    EXPECT_GE(named.size(), 20U);

    player().waitFor(
        "the train to move", [&] { return cab->TrainManagerScript->Speed > 2; }, 60);
    std::vector<Quat> before;
    for (const Ref<SceneObject>& wheel : turned) before.push_back(wheel->localRotation());
    const Ref<SceneObject> rod = cab->object().findDescendant("MainRod");
    const Vec3 rodBefore = rod ? rod->localPosition() : Vec3();
    player().waitFrame();
    // Read after the frame has run, so that it is the length of the very frame that turned the
    // wheels.
    const float step = kDegreesASecond * Time::delta();
    for (std::size_t index = 0; index < turned.size(); ++index) {
      EXPECT_NEAR(angleBetween(before[index], turned[index]->localRotation()), step, 0.05f);
    }
    // Only train 2 is required to have a rod; for the other the search may come back empty.
    if (train == 2) EXPECT_GT(distance(rod->localPosition(), rodBefore), 0.01f) << "the rods follow the wheels";
  }
}

}  // namespace
}  // namespace lumbreck
