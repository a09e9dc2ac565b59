/*
 * Builds each kind of train car and wagon and checks what can be read from its mesh and moving
 * parts: clearance, details at the ends, wheels, doors and paint. The cars are built on new
 * parents at the origin, so world bounds can be compared directly with heights and widths from the
 * track. Wheels and doors respond over frames, so those checks run the engine after each change.
 */
#include "content/models/trains/train_model.h"

#include <algorithm>

#include "content/models/trains/livery.h"
#include "content/models/trains/wagon_model.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using TrainModels = EngineTest;

TEST_F(TrainModels, EveryCarClearsThePlatformsAndTheRails) {
  for (const TrainKind kind : kTrainKinds) {
    for (const CarRole role : {CarRole::Engine, CarRole::Coach, CarRole::Tail}) {
      const Bounds bounds = addTrainCar(SceneObject::create("Car"), {kind}, role).body->get<MeshRenderer>()->bounds();
      SCOPED_TRACE(testing::Message() << "train " << static_cast<int>(kind) << ", role " << static_cast<int>(role));
      // Measured from the middle of the track, so it limits half the car's width.
      EXPECT_LT(bounds.max.x, 1.7f);
      EXPECT_GT(bounds.min.y, 0.1f);
      // A car much longer than the pitch would run into its neighbour, and a much shorter one
      // would leave a wide gap in the train.
      EXPECT_NEAR(bounds.size().z, kCarPitch, 0.5f);
    }
  }
}

/// Whether the end, as a view from behind or across the gap sees it, has a window, a lamp or bright metal facing that
/// way: a door, a cab, buffers, handrails, rather than a blank face of rubber and paint.
bool endShowsDetail(const Mesh& mesh, float end) {
  constexpr float kEndDepth = 1.2f;
  constexpr float kFacing = 0.4f;
  // The end is 1 or -1, and multiplying z by it lets one test serve both. For a mesh from -10 to
  // 10 and the end -1, a vertex at -9.5 becomes 9.5, which is beyond 10 - 1.2 and so belongs to
  // that end.
  const float outermost = end > 0 ? mesh.bounds().max.z : -mesh.bounds().min.z;
  return std::ranges::any_of(mesh.data().vertices, [&](const Vertex& vertex) {
    // A single vertex with metal or light is enough; the limit on the normal leaves out side walls
    // and roofs, which can have such vertices close to the end too.
    const Finish& finish = vertex.finish;
    return vertex.position.z * end > outermost - kEndDepth && vertex.normal.z * end > kFacing &&
           (finish.metal > 0 || finish.glow > 0 || finish.nightGlow > 0);
  });
}

TEST_F(TrainModels, EveryEndOfEveryCarShowsADoorLampsOrBuffers) {
  for (const TrainKind kind : kTrainKinds) {
    for (const CarRole role : {CarRole::Engine, CarRole::Coach, CarRole::Tail}) {
      const Mesh& mesh = *addTrainCar(SceneObject::create("Car"), {kind}, role).body->get<MeshRenderer>()->mesh;
      for (const float end : {-1.f, 1.f}) {
        EXPECT_TRUE(endShowsDetail(mesh, end))
            << "train " << static_cast<int>(kind) << ", role " << static_cast<int>(role) << ", end " << end;
      }
    }
  }
  for (int kind = 0; kind < kWagonKindCount; ++kind) {
    const Mesh& mesh = *addWagon(SceneObject::create("Wagon"), static_cast<WagonKind>(kind)).get<MeshRenderer>()->mesh;
    for (const float end : {-1.f, 1.f}) EXPECT_TRUE(endShowsDetail(mesh, end)) << "wagon " << kind << ", end " << end;
  }
}

TEST_F(TrainModels, WheelsRollWithoutSlippingAndDoorsSlideBothWays) {
  SceneObject& parent = SceneObject::create("Car");
  const TrainCarModel car = addTrainCar(parent, {TrainKind::Commuter}, CarRole::Coach);
  const SceneObject& axle = *car.body->findChild("FL");
  // The point of the rail straight below the axle, at the height of the railhead.
  const Vec3 contact{0, 0, axle.position().z};
  // The same point in the axle's own space, so that it turns along with the wheel.
  const Vec3 onTread = axle.toLocal(contact);
  // Over 5 cm, a point on the tread of a rolling wheel hardly leaves the place where it touched. A
  // wheel that did not turn would carry it the whole 5 cm, and one that turned backwards about
  // twice as far, both well over the 5 mm allowed.
  parent.setPosition({0, 0, 0.05f});
  runFrames();
  EXPECT_LT(distance(axle.toWorld(onTread), contact), 0.005f);

  const SceneObject& leaves = *car.body->findChild("ForeLeaves");
  // Opened first, so that closing starts from open doors and has to move them back.
  for (const bool open : {true, false}) {
    car.doors->setBool("DoorOpen", open);
    runSeconds(2);
    EXPECT_EQ(leaves.localPosition().z > 0.5f, open);
  }
}

TEST_F(TrainModels, ThePlayersTrainWearsTheStoredColourAndOthersTheirOwn) {
  Prefs::setInt("latestselectcolor1", 4);
  // Without a colour the stored choice of 4 applies; with one, as in the next line, the stored
  // choice is ignored.
  EXPECT_EQ(trainMaterial(TrainKind::Diesel)->getTexture("_MainTex"), liveryTexture(TrainKind::Diesel, 4));
  EXPECT_EQ(trainMaterial(TrainKind::Diesel, 2)->getTexture("_MainTex"), liveryTexture(TrainKind::Diesel, 2));
  // Comparing addresses shows that a number out of range yields the very livery of colour 0, not
  // an equal copy.
  EXPECT_EQ(&liveryOf(TrainKind::Diesel, 99), &liveryOf(TrainKind::Diesel, 0));
}

}  // namespace
}  // namespace lumbreck
