/*
 * Runs particle systems for set times and checks how many particles live, where they are and how
 * many triangles they put into the draw list. Emission and ageing follow game time, so
 * runSeconds() drives them and the time scale can halt them. Drawing is checked without a picture,
 * by building a DrawList for a camera and adding up its blended batches. Time scale and quality
 * level are global, so the tests that change them set them back.
 */
#include "engine/render/renderers/particle_system.h"

#include <cmath>

#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/view/draw_list.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateWithinItsLimitAndLetsParticlesLiveOut) {
  auto& system = SceneObject::create("Smoke").add<ParticleSystem>(ParticleSettings{.rate = 20, .lifetime = {2}});
  runSeconds(1);
  EXPECT_NEAR(system.liveCount(), 20, 1);
  system.maxParticles = 25;
  runSeconds(0.9f);
  // After 1.9 s the rate alone would have made 38, none of them old enough to die, so it is the
  // limit that holds the count at 25.
  EXPECT_EQ(system.liveCount(), 25);

  system.stop();
  Time::setScale(0);
  // Longer than a lifetime, but at scale 0 no particle ages.
  runSeconds(3);
  EXPECT_EQ(system.liveCount(), 25);
  Time::setScale(1);
  runSeconds(2.1f);
  EXPECT_EQ(system.liveCount(), 0);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirObject) {
  for (const bool worldSpace : {true, false}) {
    SceneObject& object = SceneObject::create("Sparks");
    auto& system = object.add<ParticleSystem>(ParticleSettings{.rate = 0,
                                                               .burst = 1,
                                                               .worldSpace = worldSpace,
                                                               .spreadDegrees = 0,
                                                               .speed = {4},
                                                               .lifetime = {9},
                                                               .acceleration = {0, -2, 0}});
    // Moved after the burst has left at x 0: particles in world space stay there, while local ones
    // are carried to 50.
    object.setPosition({50, 0, 0});
    runSeconds(1);
    // After one second the height is 4 * 1 - 2 / 2 = 3.
    EXPECT_LT(distance(system.bounds().center(), Vec3(worldSpace ? 0 : 50, 3, 0)), 0.1f);
  }
}

TEST_F(ParticleSystemTest, LowerQualitiesDrawFewerCopiesOfEachClusteredParticle) {
  SceneObject& eye = SceneObject::create("Eye");
  const Camera& camera = eye.add<Camera>();
  SceneObject& cloud = SceneObject::create("Snow");
  cloud.setPosition({0, 0, 12});
  cloud.add<ParticleSystem>(ParticleSettings{.rate = 0,
                                             .burst = 40,
                                             .shapeSize = {2, 2, 2},
                                             .speed = {0},
                                             .lifetime = {9},
                                             .size = {0.2f},
                                             .cluster = 9,
                                             .clusterRadius = 0.5f});
  runSeconds(0.1f);
  const auto trianglesAt = [&](int quality) {
    Quality::setLevel(quality);
    int triangles = 0;
    // Sums over the batches, so the result does not depend on how the copies are grouped.
    for (const DrawBatch& batch : DrawList(View(camera)).batches().blended) triangles += batch.mesh->triangleCount();
    return triangles;
  };
  EXPECT_EQ(trianglesAt(Quality::kHighest), 40 * 9 * 2);
  // The lower level draws 5 of the 9 copies, with two triangles each: 400 instead of 720.
  EXPECT_EQ(trianglesAt(2), 40 * 5 * 2);
  Quality::setLevel(Quality::kHighest);
}

TEST_F(ParticleSystemTest, CopiesInSightAreDrawnWhereverTheirClusterStands) {
  SceneObject& eye = SceneObject::create("Eye");
  const Camera& camera = eye.add<Camera>();
  const auto trianglesAround = [&](Vec3 place) {
    SceneObject& cloud = SceneObject::create("Snow");
    cloud.setPosition(place);
    cloud.add<ParticleSystem>(ParticleSettings{
        .rate = 0, .burst = 40, .speed = {0}, .lifetime = {9}, .size = {0.05f}, .cluster = 9, .clusterRadius = 3});
    runSeconds(0.1f);
    int triangles = 0;
    for (const DrawBatch& batch : DrawList(View(camera)).batches().blended) triangles += batch.mesh->triangleCount();
    // Removes the cloud and lets time pass, so that the next place is counted without it.
    cloud.destroy();
    runSeconds(0.1f);
    return triangles;
  };
  // Just above the top of the picture, 12 m ahead: only the copies scattered downward show.
  const float aboveTop = 12 * std::tan(glm::radians(camera.fieldOfView / 2)) + 1;
  const int straddling = trianglesAround({0, aboveTop, 12});
  EXPECT_GT(straddling, 0);
  // The centre is 1 above the edge and copies scatter up to 3 from their particle, so some reach
  // into the picture and others stay out. Culling by the particle's own place would give 0.
  EXPECT_LT(straddling, 40 * 9 * 2);
  EXPECT_EQ(trianglesAround({0, 0, -12}), 0);
  EXPECT_EQ(trianglesAround({0, 0, 12}), 40 * 9 * 2);
}

}  // namespace
}  // namespace lumbreck
