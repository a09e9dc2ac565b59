#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

constexpr int kTrussBridgeLevel = 30;
constexpr int kCanopiedStartLevel = 20;

/// How many frames the view on that camera had the outline of a girder, a canopy or a tree between it and the point on
/// the train that it keeps in sight.
struct SightWatch {
  Ref<SceneObject> camera;
  Ref<SceneObject> anchor;
  int blocked = 0;
  int watched = 0;

  void look() {
    if (!camera->isActive()) return;
    ++watched;
    const Vec3 from = anchor->position();
    const Vec3 to = camera->position();
    const RayFilter outlines{.layers = layerBit(kOutlineLayer), .hitsTriggers = false};
    if (Physics::raycast({from, normalize(to - from)}, distance(from, to), outlines)) ++blocked;
  }
};

class OutsideViews : public PlayTest {};

TEST_F(OutsideViews, KeepGirdersAndCanopiesFromBetweenThemAndTheTrain) {
  for (const int level : {kTrussBridgeLevel, kCanopiedStartLevel}) {
    for (const char* view : {"", "MainCameraBtn"}) {
      game().load(level);
      // Past the level's card, or its opening film, to the driving controls.
      player().waitFor(
          "the controls",
          [this] {
            for (const char* button : {"StartBtn", "SkipFilmBtn"}) {
              if (Player::canTap(button)) player().tap(button);
            }
            return Player::canTap("MainCameraBtn");
          },
          30);
      if (*view != 0) player().tap(view);
      const CameraControllerScript& rig = *GameMaster::_instance->camctrlr_script;
      SightWatch outside{rig.StaticCameraObj, rig.StaticCameraObj->get<SmoothFollowScript>()->target};
      SightWatch orbit{rig.MainCameraObj, rig.MainCameraObj->parent()};
      game().afterFrame = [&] {
        outside.look();
        orbit.look();
      };
      EXPECT_NO_THROW(solveCurrentLevel(player())) << level;
      game().afterFrame = {};
      EXPECT_GT(outside.watched + orbit.watched, 1000) << level << " " << view;
      EXPECT_EQ(outside.blocked, 0) << level << " " << view;
      EXPECT_EQ(orbit.blocked, 0) << level << " " << view;
    }
  }
}

}  // namespace
}  // namespace lumbreck
