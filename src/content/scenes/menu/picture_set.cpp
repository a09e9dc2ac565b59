/*
 * Stages a small 3D set for each mode, draws it once into a texture and hands that texture out as
 * the sprite on the mode's card. A sprite can be asked for before its picture exists, because the
 * cache entry is made with a plain texture that the camera later draws into. The studio waits for
 * its trigger, then stages at most one missing picture a frame; each set has its own camera and is
 * destroyed after the drawing. The staging methods mostly record tracks and cleared patches in the
 * land plan, so finish has to come after them, as it builds the land from that plan.
 */
#include "content/scenes/menu/picture_set.h"

#include <fmt/core.h>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/paint/painter.h"

namespace lumbreck::menu_scene {
namespace {

constexpr int kPictureHeight = 500;

/// A picture stays on the graphics card for the run. It is taken for the screen's height when first needed, since a
/// card never shows it larger than it would be on a screen 1080 pixels high.
struct Photograph {
  ui::SpritePtr sprite;
  // Set only after the camera has drawn, so a set that is destroyed earlier is staged again the
  // next time, while a finished picture is not.
  bool isTaken = false;
};

// The first call for a mode fixes the texture's size, and later calls return the same entry. At a
// scale of 0.5 the career gets 720 by 250 and another mode 360 by 250.
Photograph& photographOf(GameMode mode) {
  return *Resources::cached<Photograph>(fmt::format("Menu/Pictures/{}", infoOf(mode).name), [mode] {
    const float scale = ui::screenShareOfReferenceHeight();
    const int width = roundHalfAwayFromZero(static_cast<float>(mode == GameMode::Career ? 1440 : 720) * scale);
    const int height = roundHalfAwayFromZero(static_cast<float>(kPictureHeight) * scale);
    const auto plain = [width, height] { return Bitmap(width, height, theme::kCardTop); };
    return std::make_shared<Photograph>(Photograph{ui::spriteOf(Texture::paintedLater(width, height, plain))});
  });
}

/// Strikes its set once the camera has drawn it.
class Photographer final : public Component {
 public:
  explicit Photographer(GameMode mode) : mode_(mode) {}

  void onFrame() override {
    // The camera draws once and is then disabled, so while it is still enabled the picture is not
    // ready. Destroying the root also removes this component.
    if (object().get<Camera>()->isEnabled()) return;
    photographOf(mode_).isTaken = true;
    object().root().destroy();
  }

 private:
  GameMode mode_;
};

void photograph(GameMode mode) {
  // Each mode has its own layer and the camera sees only that one, so sets that exist at the same
  // time stay out of each other's pictures.
  const int layer = kFirstStudioLayer + static_cast<int>(mode);
  SceneObject& root = SceneObject::createInactive("Picture Set");
  PictureSet set = stagePicture(mode, root);
  set.finish();
  // The layer is given after finish, so that the land and hills are included. The root stays
  // inactive until the camera and its photographer are in place.
  root.setLayerOfTree(layer);
  SceneObject& eye = root.addChild("Camera", set.camera.position, set.camera.rotation);
  eye.add<Camera>(CameraSettings{.fieldOfView = set.cameraFieldOfView,
                                 .nearClip = 1,
                                 .cullingMask = layerBit(layer),
                                 .target = photographOf(mode).sprite->texture,
                                 .drawsOnce = true});
  eye.add<Photographer>(mode);
  root.setActive(true);
}

/// Takes one picture a frame, behind the loading screen.
class Studio final : public Component {
 public:
  explicit Studio(Ref<SceneObject> trigger) : trigger_(trigger) {}

  void onStart() override { startSequence(takePictures()); }

 private:
  Sequence takePictures() {
    co_await until([this] { return trigger_->isActive(); });
    // The index is cast to a mode, so the modes' values must run from 0 without gaps, as many as
    // kModes has entries.
    for (int index = 0; index < std::ssize(kModes); ++index) {
      const auto mode = static_cast<GameMode>(index);
      co_await nextFrame();
      if (!photographOf(mode).isTaken) photograph(mode);
    }
  }

  Ref<SceneObject> trigger_;
};

void addHills(SceneObject& root, const Palette& palette) {
  constexpr float kFootprint = 2.6f;
  // The fixed seed gives the same hills every time. Adding or reordering a draw from it changes
  // all the hills that follow.
  Random random(7);
  MeshBuilder mesh;
  mesh.paint(palette.ground[0]).disc(kUp * -0.3f, 1500, kUp);
  // Twenty bearings, from -110 to 61, leave the rest of the circle without hills. The furthest
  // cone reaches at most 1000 + 2.6 * 170 = 1442, still within the ground disc of 1500.
  for (float bearing = -110; bearing < 70; bearing += 9) {
    const Vec3 way = axisAngle(kUp, bearing) * kForward;
    const float hill = random.range(22, 42);
    mesh.paint(lerp(palette.ground[1], palette.upland, random.unit()));
    mesh.ellipsoid(way * random.range(340, 420), {110, hill, 110}, 14);
    const float peak = random.range(90, 170);
    const Vec3 foot = way * random.range(850, 1000);
    mesh.paint(lerp(palette.upland, palette.summit, random.unit()))
        .cone(foot, foot + kUp * peak, kFootprint * peak, 6, 7);
  }
  root.addChild("Hills").add<MeshRenderer>(mesh.build()).castsShadows = false;
}

}  // namespace

ui::SpritePtr modePicture(GameMode mode) { return photographOf(mode).sprite; }

void addPictureStudio(SceneObject& trigger) { SceneObject::create("Picture Studio").add<Studio>(trigger); }

void PictureSet::track(float x) {
  // Uses the land's size at the time of the call, so a different size must be set before any track
  // is laid. A depth of 300 gives a track from -150 to 150.
  const float reach = land.size.y / 2;
  land.tracks.emplace_back(Points{{x, kGroundBelowRail, -reach}, {x, kGroundBelowRail, reach}});
}

std::vector<Vec3> PictureSet::bend(Vec2 from, Vec2 to) {
  constexpr int kSteps = 20;
  Points points;
  for (int step = 0; step <= kSteps; ++step) {
    // Only x is eased, so the curve leaves and arrives parallel to z and meets straight tracks
    // without a kink. From (0, -50) to (4, 50), step 5 gives z = -25 and x = 4 * 0.15625 = 0.625.
    const float along = static_cast<float>(step) / kSteps;
    points.emplace_back(lerp(from.x, to.x, smoothStep(along)), kGroundBelowRail, lerp(from.y, to.y, along));
  }
  return points;
}

SceneObject& PictureSet::train(TrainLook look, Vec2 at, int cars, float heading) {
  SceneObject& standing = addStandingTrain(root, look, cars);
  standing.setPose({atHeight(at, kGroundBelowRail), axisAngle(kUp, heading)});
  return standing;
}

SceneObject& PictureSet::goodsTrain(int livery, Vec2 at, std::initializer_list<WagonKind> wagons) {
  SceneObject& goods = train({TrainKind::Freight, livery}, at, 1);
  for (const WagonKind kind : wagons) {
    // Counted before the wagon is added. With one child there already, the first wagon stands one
    // pitch behind the origin and the next one two, so every child of the train has to be a
    // vehicle.
    const int place = goods.childCount();
    addWagon(goods.addChild("Car", kForward * (-kCarPitch * static_cast<float>(place))), kind, place);
  }
  return goods;
}

SceneObject& PictureSet::prop(Prop prop, Vec2 at, float heading, int variant, float scale) {
  SceneObject& object = addProp(root, prop, land.landscape, {atHeight(at), axisAngle(kUp, heading)}, variant);
  object.setLocalScale(scale);
  // The footprint comes from the model's bounds and is scaled by hand; the pose turns it along
  // with the prop.
  const Vec2 size = onMap(propModel(prop, paletteOf(land.landscape), variant).mesh->bounds().size()) * scale;
  land.keepClear.push_back(Patch::rectangle(object.pose(), size));
  return object;
}

void PictureSet::clear(Vec2 min, Vec2 max) {
  land.keepClear.push_back(Patch::rectangle({atHeight((min + max) * 0.5f)}, max - min));
}

void PictureSet::shoot(Vec3 eye, Vec3 target, float fieldOfView) {
  constexpr float kClearHalfWidth = 11;
  camera = {eye, lookRotation(target - eye)};
  cameraFieldOfView = fieldOfView;
  // Clears 11 to either side of the first 60 percent of the line of sight, so that no tree or
  // house blocks the view, while scenery may still stand close round the target.
  land.keepClear.push_back(Patch::strip(flattened(eye), flattened(lerp(eye, target, 0.6f)), kClearHalfWidth));
}

void PictureSet::finish() {
  addDiorama(root, land);
  addHills(root, paletteOf(land.landscape, land.seed));
}

}  // namespace lumbreck::menu_scene
