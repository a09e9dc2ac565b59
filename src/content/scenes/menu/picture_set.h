// A small set on which one mode's picture is staged: a piece of land with hills behind it, tracks, trains and props.
#pragma once

#include <initializer_list>
#include <vector>

#include "content/models/trains/train_model.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenery/diorama.h"
#include "content/scenery/props/props.h"
#include "content/scenes/menu/menu_modes.h"

namespace lumbreck::menu_scene {

/// The ground is at y = 0. The sun stands behind a camera that looks along +z from +x.
class PictureSet {
 public:
  PictureSet(SceneObject& root, Landscape landscape) : root(root), land{.landscape = landscape, .size = {240, 300}} {}

  /// A straight track across the set along z.
  void track(float x);
  /// An S-bend from one such track to another.
  static std::vector<Vec3> bend(Vec2 from, Vec2 to);
  /// Stands on a track with its engine's middle at (x, z), facing −z unless it is turned.
  SceneObject& train(TrainLook look, Vec2 at, int cars, float heading = 180);
  SceneObject& goodsTrain(int livery, Vec2 at, std::initializer_list<WagonKind> wagons);
  SceneObject& prop(Prop prop, Vec2 at, float heading = 0, int variant = 0, float scale = 1);
  /// Keeps the land's own trees and houses out of a rectangle of (x, z).
  void clear(Vec2 min, Vec2 max);
  void shoot(Vec3 eye, Vec3 target, float fieldOfView);
  /// Builds the land round what has been staged.
  void finish();

  SceneObject& root;
  DioramaPlan land;
  Pose camera;
  float cameraFieldOfView = 0;
};

PictureSet stagePicture(GameMode mode, SceneObject& root);

}  // namespace lumbreck::menu_scene
