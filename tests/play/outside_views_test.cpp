/*
 * Drives whole levels with the bot while a hook after each frame measures what the outside cameras
 * see. One test casts a ray from the train to the camera and counts the frames in which something
 * is in the way; the other keeps the shortest distance between a camera and any wire edge. The
 * hooks refer to local variables, so they have to be removed before those go out of scope.
 */
#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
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
    // An inactive camera shows nothing, so its frames count neither as watched nor as blocked.
    if (!camera->isActive()) return;
    ++watched;
    const Vec3 from = anchor->position();
    const Vec3 to = camera->position();
    const RayFilter outlines{.layers = layerBit(kOutlineLayer), .hitsTriggers = false};
    // The ray ends at the camera, so things behind the lens do not count. Only the outline layer
    // is tested and triggers are ignored, so the train's own colliders matter only if they are on
    // that layer.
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
            // The condition also acts: whenever it is checked it taps whichever opening button can
            // be tapped, until the camera button is within reach.
            for (const char* button : {"StartBtn", "SkipFilmBtn"}) {
              if (Player::canTap(button)) player().tap(button);
            }
            return Player::canTap("MainCameraBtn");
          },
          30);
      if (*view != 0) player().tap(view);
      const CameraControllerScript& rig = *GameMaster::_instance->camctrlr_script;
      // The two cameras keep different points in sight: the static one the target that it follows,
      // the main one the object that it hangs from.
      SightWatch outside{rig.StaticCameraObj, rig.StaticCameraObj->get<SmoothFollowScript>()->target};
      SightWatch orbit{rig.MainCameraObj, rig.MainCameraObj->parent()};
      game().afterFrame = [&] {
        outside.look();
        orbit.look();
      };
      // An exception from the bot is recorded as a failure but does not leave the loop, so the
      // hook is still cleared below before the two watches are gone.
      EXPECT_NO_THROW(solveCurrentLevel(player())) << level;
      game().afterFrame = {};
      // Without enough watched frames, the zero counts below would prove nothing.
      EXPECT_GT(outside.watched + orbit.watched, 1000) << level << " " << view;
      EXPECT_EQ(outside.blocked, 0) << level << " " << view;
      EXPECT_EQ(orbit.blocked, 0) << level << " " << view;
    }
  }
}

/// The edges of the wires that hang along the line, in the world.
std::vector<std::pair<Vec3, Vec3>> wireEdges() {
  std::vector<std::pair<Vec3, Vec3>> edges;
  for (const Ref<MeshRenderer>& renderer : Scenes::findAll<MeshRenderer>(Include::Inactive)) {
    // Wires neither cast nor take shadows.
    if (renderer->object().name() != "Structures" || renderer->castsShadows || renderer->receivesShadows) continue;
    const MeshData& mesh = renderer->mesh->data();
    // Three indices make a triangle, and % 3 joins its last corner to the first. An edge shared by
    // two triangles is listed twice, which does not alter a minimum.
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
      for (std::size_t side = 0; side < 3; ++side) {
        edges.emplace_back(renderer->object().toWorld(mesh.vertices[mesh.indices[corner + side]].position),
                           renderer->object().toWorld(mesh.vertices[mesh.indices[corner + (side + 1) % 3]].position));
      }
    }
  }
  return edges;
}

// Finds the nearest point by projecting onto the edge and clamping to its ends. For an edge from
// (0,0,0) to (10,0,0) and the point (12,3,0), t is 120 / 100 = 1.2, held to 1, and the distance is
// that to the end, about 3.6. An edge without length uses its start, which avoids dividing by
// zero.
float distanceToEdge(Vec3 point, const std::pair<Vec3, Vec3>& edge) {
  const Vec3 along = edge.second - edge.first;
  const float span = dot(along, along);
  const float t = span > 0 ? std::clamp(dot(point - edge.first, along) / span, 0.f, 1.f) : 0;
  return distance(point, edge.first + along * t);
}

TEST_F(OutsideViews, NeverHaveAWireRightAcrossTheLens) {
  constexpr float kNearest = 0.45f;
  game().load(kTrussBridgeLevel);
  player().tapWhenShown("StartBtn");
  player().tapWhenShown("MainCameraBtn");
  // Taken once, in world space, and used for the whole run, which is right as long as the wires do
  // not move.
  const std::vector<std::pair<Vec3, Vec3>> edges = wireEdges();
  // With no edges, the nearest distance would stay at its huge starting value and the test would
  // pass without measuring.
  ASSERT_GT(edges.size(), 1000U);
  const CameraControllerScript& rig = *GameMaster::_instance->camctrlr_script;
  float nearest = std::numeric_limits<float>::max();
  int frame = 0;
  game().afterFrame = [&] {
    // Measures one frame in four, since each measurement goes through more than a thousand edges
    // for every active camera.
    if (++frame % 4 != 0) return;
    for (const Ref<SceneObject>& camera : {rig.StaticCameraObj, rig.MainCameraObj}) {
      if (!camera->isActive()) continue;
      for (const auto& edge : edges) nearest = std::min(nearest, distanceToEdge(camera->position(), edge));
    }
  };
  EXPECT_NO_THROW(solveCurrentLevel(player()));
  game().afterFrame = {};
  EXPECT_GT(nearest, kNearest);
}

}  // namespace
}  // namespace lumbreck
