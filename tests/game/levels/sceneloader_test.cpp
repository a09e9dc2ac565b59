/*
 * Drives the scene loader through whole requests and checks which level ends up mounted, under
 * which identity, and what is cleaned up. The fixture registers empty menu and host scenes, a
 * driving scene with a bootstrap, and one small load scene for each level, all tied together by a
 * catalog served as a resource. A case queues requests, lets frames run until the loader is idle,
 * then looks objects up by name. Successful requests raise a shared counter, so a failed or
 * dropped one shows as a missing count.
 */
#include "game/levels/sceneloader.h"

#include <stdexcept>

#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "game/levels/level_identity.h"
#include "game/levels/prefab_level_bootstrap.h"
#include "game/levels/prefab_level_environment.h"
#include "game/levels/prefab_level_scene_loader.h"
#include "game/levels/prefab_level_shared_content.h"
#include "game/levels/transition_overlay.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

constexpr const char* kMenu = "Scenes/MenuLumbreck.scene";
constexpr const char* kDriving = "Scenes/Driving.scene";
constexpr const char* kHost = "Scenes/Host.scene";

class LevelLoading : public EngineTest {
 protected:
  LevelLoading() {
    Scenes::add({kMenu, [] {}});
    Scenes::add({kHost, [] {}});
    // The bootstrap mounts level 10 when the scene is opened with no level pending.
    Scenes::add({kDriving, [] { SceneObject::create("Bootstrap").add<PrefabLevelBootstrap>().defaultLevelId = 10; }});
    // Level 11 has a catalog entry but no registered load scene, so a request for it passes the
    // lookup and fails one step later.
    catalog->entries = {{kMenuId, kMenu, kMenu}, {75, kHost, kHost}, {11, "Lost.scene", kDriving, "Levels/Lost"}};
    for (const int id : {10, 12}) addLevel(id, kDriving, false);
    for (const int id : {63, 80, 81, 117}) addLevel(id, kHost, true);
    Resources::add<PrefabLevelCatalog>(PrefabLevelCatalog::kResourcePath, [this] { return catalog; });
  }

  // Adds a level in two places that must agree: the catalog entry, and a load scene registered
  // under the path this entry computes. That scene holds only a reference to the template that
  // builds the level.
  void addLevel(int id, const char* modeScene, bool additive) {
    const std::string name = "Level" + std::to_string(id);
    catalog->entries.push_back({id, "Levels/" + name + ".scene", modeScene, "Levels/" + name, additive});
    // The name is captured by value because the template outlives this call. The fixture is
    // captured by pointer, so levelIsBroken is read at each build and a case can break a level
    // after it was registered.
    const Template level = [this, name]() -> SceneObject& {
      SceneObject& root = SceneObject::createInactive(name);
      root.add<PrefabLevelEnvironment>().fogEnd = 77;
      root.addChild("Track of " + name);
      // Thrown after the root and its track exist, so a failed build leaves a half-made inactive
      // object for the loader to remove.
      if (levelIsBroken) throw std::runtime_error("bad radius");
      return root;
    };
    Scenes::add({catalog->entries.back().LoadScenePath(),
                 [level] { SceneObject::create("Reference").add<PrefabLevelSceneReference>(level); }});
  }

  void settle() {
    // The limit of 100 frames turns a stuck queue into a failure instead of an endless loop. The
    // assertion below ends only this helper, and the calling case goes on.
    for (int frame = 0; frame < 100 && Sceneloader::IsLoading(); ++frame) runFrames();
    ASSERT_FALSE(Sceneloader::IsLoading());
  }
  static bool overlayIsUp() { return static_cast<bool>(Scenes::findByName("Backdrop")); }

  std::shared_ptr<PrefabLevelCatalog> catalog = std::make_shared<PrefabLevelCatalog>();
  bool levelIsBroken = false;
  int completions = 0;
  Sceneloader::Completion count = [this] { ++completions; };
};

TEST_F(LevelLoading, ALevelIsMountedInItsModeSceneUnderItsOwnIdentity) {
  // The request starts with game time stopped, as from a paused level. Loading has to finish
  // regardless and set the scale back to 1.
  Time::setScale(0);
  Sceneloader::LoadScene(12, {}, count);
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(Sceneloader::Progress(), 1);
  EXPECT_EQ(LevelIdentity::CurrentId(), 12);
  EXPECT_EQ(LevelIdentity::CurrentName(), "Level12");
  EXPECT_EQ(RenderSettings::current().fogEnd, 77);
  // The level's children end up at the top of the scene, and the load scene that carried the
  // reference is gone.
  EXPECT_FALSE(Scenes::findByName("Track of Level12")->parent());
  EXPECT_FALSE(Scenes::findByName("Reference"));

  Sceneloader::LoadScene("Driving");
  settle();
  EXPECT_EQ(LevelIdentity::CurrentId(), 10) << "with nothing pending the scene's default level is mounted";
  Sceneloader::LoadScene(kMenuSceneName);
  settle();
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
}

TEST_F(LevelLoading, QueuedRequestsRunBehindOneInertCopyOfTheLoadingScreen) {
  const ui::Node screen = ui::canvas("Canvas").panel("Loading", kBlack).hidden().with<LoadingPanel>();
  screen.button("Continue", nullptr);
  Sceneloader::LoadScene(10, screen, count);
  // The second request brings no screen of its own, so the copy made for the first has to cover
  // both.
  Sceneloader::LoadScene(kMenuId, {}, count);
  EXPECT_TRUE(screen.object().isActive());
  const Ref<SceneObject> clone = Scenes::findByName("PersistentLoadingScreenClone");
  runFrames();
  // The copy loses its panel script and its button, so nothing in it can react or close it while
  // the scenes change beneath.
  EXPECT_FALSE(clone->get<LoadingPanel>());
  EXPECT_FALSE(clone->findChild("Continue")->isActive());
  // Checked on every frame until the queue is empty, so a gap between the two requests would fail
  // here.
  for (; Sceneloader::IsLoading(); runFrames()) ASSERT_TRUE(overlayIsUp() && clone);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(overlayIsUp() || clone);
}

TEST_F(LevelLoading, AHostSwapsItsAdditiveLevelAndKeepsItsOwnIdentity) {
  Sceneloader::LoadScene(80);
  Sceneloader::LoadSceneAdditive(80);
  settle();
  const Ref<SceneObject> first = Scenes::findByName("Track of Level80");
  // Asking for the level that is already mounted still counts as completed, but the old track has
  // to be the same live object.
  Sceneloader::LoadSceneAdditive(80, {}, count);
  settle();
  EXPECT_TRUE(first) << "the mounted level is not built again";
  Sceneloader::LoadSceneAdditive("Level81", {}, count);
  settle();
  EXPECT_FALSE(first);
  EXPECT_TRUE(Scenes::findByName("Track of Level81"));
  EXPECT_EQ(completions, 2);
  // The host's own id is reported, not 81, because an additive level does not take over the
  // identity.
  EXPECT_EQ(LevelIdentity::CurrentId(), 75);

  Sceneloader::LoadScene(63);
  Sceneloader::LoadScene(117);
  settle();
  // Level 80 is still stored here although 81 was mounted after it and 63 and 117 were loaded
  // since. The last two leave their marks under other keys.
  EXPECT_EQ(Prefs::getInt("LevelLoadDB"), 80);
  EXPECT_EQ(Prefs::getInt("CurrentLevelTrafficManager"), 4);
  EXPECT_EQ(Prefs::getInt("Currentlevelconductor"), 117);
}

TEST_F(LevelLoading, AFailedRequestSaysWhyAndTheQueueGoesOn) {
  Sceneloader::LoadScene(999, {}, count);
  Sceneloader::LoadScene("Nowhere", {}, count);
  // Level 80 belongs to the host scene, which is not the current one here, so the additive request
  // is refused.
  Sceneloader::LoadSceneAdditive(80, {}, count);
  Sceneloader::LoadScene(11, {}, count);
  settle();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(overlayIsUp());
  // One line for each request, in the order they were queued: unknown id, unknown name, wrong mode
  // scene, missing load scene.
  for (const char* line : {"Unknown stable scene/level ID: 999", "Scene could not be loaded.",
                           "Level requested from the wrong mode scene: Levels/Level80.scene",
                           "Missing level loading scene in build settings: Assets/PrefabLevels/LoadScenes/Level_11"}) {
    EXPECT_TRUE(logged(line)) << line;
  }
  EXPECT_FALSE(logged("Missing level prefab")) << "the reason is given once";
}

TEST_F(LevelLoading, ABrokenLevelLeavesNothingBehindAndRestartStillWorks) {
  Sceneloader::LoadScene(12);
  settle();
  levelIsBroken = true;
  Sceneloader::ReloadActiveScene({}, count);
  settle();
  EXPECT_TRUE(logged("bad radius"));
  // Inactive objects are included because the level root is created inactive, and an ordinary
  // search could miss a leftover.
  EXPECT_FALSE(Scenes::findByName("Level12", Include::Inactive));

  levelIsBroken = false;
  // The failed attempt must not make the loader forget level 12. Of the two restarts asked for in
  // a row, only one completes, so the count goes from 0 to 1.
  Sceneloader::ReloadActiveScene({}, count);
  Sceneloader::ReloadActiveScene({}, count);
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Scenes::findByName("Track of Level12"));
}

TEST_F(LevelLoading, SharedSceneryIsCheckedFirstThenMountedBySiblingIndex) {
  SceneObject& root = SceneObject::createInactive("Level");
  root.addChild("Own");
  auto& shared = root.add<PrefabLevelSharedContent>();
  const Template piece = []() -> SceneObject& { return SceneObject::createInactive("Piece"); };
  // The third mount names a parent outside the level. Prepare has to refuse the whole list before
  // it mounts anything, which is why the root still has one child after the throw.
  shared.mounts = {{piece, root, 3, "Last"}, {piece, root, -5}, {piece, SceneObject::create("Outside")}};
  EXPECT_THROW(shared.Prepare(), std::logic_error);
  EXPECT_EQ(root.childCount(), 1);

  shared.mounts.pop_back();
  shared.Prepare();
  root.setActive(true);
  // Indices out of range are pulled to the nearest end: -5 puts its piece before Own and 3 puts
  // Last after it, giving Piece, Own, Last.
  ASSERT_EQ(root.childCount(), 3);
  EXPECT_EQ(root.child(0).name(), "Piece");
  EXPECT_EQ(root.child(2).name(), "Last");
}

}  // namespace
}  // namespace lumbreck
