// The model railway on which the two management modes are played: a slab of land whose lines leave it through tunnels.
#pragma once

#include <string>
#include <vector>

#include "content/scenery/diorama.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
class Json;
}

namespace lumbreck::tabletop {

/// How steeply the camera looks down.
inline constexpr float kViewPitch = 57;
/// Longer than a car of a train, which is hidden before it shows at the far end.
inline constexpr float kRailTunnelLength = 18;

/// A board is centred on the origin and measured in metres: x to the right, y (the world's z) away from the player.
struct BoardSize {
  Vec2 metres;
  /// World units to a metre. The rules fix speeds in units, so this decides how fast they look.
  float scale = 1;

  /// Negative on the board.
  float metresBeyondEdge(Vec3 point) const;
  bool isOnEdge(Vec3 point) const { return std::abs(metresBeyondEdge(point)) < 0.5f; }
  /// From `[x, y]`, at rail-top height.
  Vec3 readPlace(const Json& place) const;
  std::vector<Vec2> readCorners(const Json& corners) const;
};

/// What every level file of the two modes begins with.
struct Setting {
  std::string title;
  std::string goal;
  Landscape landscape = Landscape::Farmland;
  std::uint32_t seed = 1;
  bool isEvening = false;

  static Setting read(const Json& level);
};

/// A board under construction.
class Tabletop {
 public:
  /// `root` must stand unturned at the origin.
  Tabletop(SceneObject& root, BoardSize size, const Setting& setting);

  /// A child that is scaled like the board, for models in metres.
  SceneObject& addModel(std::string name, const Pose& pose = {}) const;
  /// A child with a trigger box, both given in metres.
  SceneObject& addTrigger(std::string name, const Pose& pose, Vec3 boxSize, std::string tag = {}) const;
  /// A child with the collider that a `TapTarget` needs.
  SceneObject& addTapArea(std::string name, Vec3 position, float radius) const;

  void addTrack(const Course& course);
  void keepClear(const Patch& patch) { plan_.keepClear.push_back(patch); }
  /// Also some ground in front of it, so that nothing tall stands between it and the camera.
  void keepClearAlong(const Course& course, float halfWidth);
  /// `edge` is where the line meets the board's edge, facing inward. A height of 1 takes a train.
  void addTunnel(const Pose& edge, float length, float halfWidth, float height = 1);
  /// Fills the rest with land, trees and buildings, and lights it.
  void finish();

  SceneObject& root;
  const BoardSize size;

 private:
  void addPond();

  DioramaPlan plan_;
  std::vector<Course> tracks_;
  bool isEvening_;
};

/// Shows `model`, the child of something that moves, only while that is at least `margin` metres inside the edge.
void showOnlyOnBoard(SceneObject& model, BoardSize size, float margin);

/// A big round lamp on a post, facing the player. Its two faces start switched off.
struct TapLamp {
  SceneObject& go;
  SceneObject& stop;
};
/// `line` is where the lamp stops things, in the space of `model`: each face also marks that line, `width` across.
TapLamp addTapLamp(SceneObject& model, Vec3 foot, float radius, const Pose& line, float width);

/// The camera, which fits a board of that size to any screen, and the room around it. Returns the camera's object,
/// which may be moved within its parent to shake it.
SceneObject& addView(BoardSize size);

}  // namespace lumbreck::tabletop
