// A view of the scene. Cameras look along their object's +z and are drawn by ascending depth.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class Texture;

/// What a camera starts its picture from. With `Keep` it draws over the cameras before it.
enum class Background { Sky, Color, Keep };

/// Everything about a camera but its place; assign it to copy one camera to another.
struct CameraSettings {
  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 2500;
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  /// How far each layer is drawn; 0 leaves it to the far clip.
  std::array<float, 32> layerCullDistances{};
  Background background = Background::Sky;
  Color backgroundColor = kBlack;
  /// Its part of the screen or target, in fractions from the bottom left.
  Rect viewport{{0, 0}, {1, 1}};
  /// Draws into this texture in place of the screen; what it draws never reaches the texture's `pixels()`.
  std::shared_ptr<Texture> target;
  /// Disables itself after one picture: for a thumbnail in a `target`.
  bool drawsOnce = false;
  /// Draws only while the interface shows its `target`.
  bool waitsUntilShown = false;
  /// Or the edge filter that stands in for it.
  bool allowsMultisampling = true;
  bool drawsShadows = true;
  bool drawsFog = true;
  /// How many times larger than its distance suggests it shows things, through a narrow field of view
  /// (`magnificationOf`) or onto a model scaled down: simpler meshes take over that many times further away.
  float detailMagnification = 1;
};

/// The field of view for which the distances of levels of detail are chosen.
inline constexpr float kDetailFieldOfView = 50;
/// How much larger than a camera of `kDetailFieldOfView` one of `fieldOfView` shows things.
float magnificationOf(float fieldOfView);

/// Screen points are pixels from the bottom left, viewport points fractions of the camera's own picture; the z of both
/// is the distance ahead of the camera.
class Camera : public Component, public CameraSettings {
 public:
  static constexpr const char* kMainTag = "MainCamera";
  /// A perspective camera draws these two layers to the horizon, whatever its far clip, so the world has no edge.
  static constexpr int kLandscapeLayer = 17;
  static constexpr int kHorizonLayer = 29;
  static constexpr float kHorizonDistance = 6000;

  explicit Camera(const CameraSettings& settings = {}) : CameraSettings(settings) {}

  /// The oldest running camera whose object has the tag `kMainTag`.
  static Ref<Camera> main();
  /// The running cameras in drawing order: those with a target first, then by depth.
  static std::vector<Ref<Camera>> all();
  /// Raised for every camera just before it culls and draws, and just after. Frames that are not drawn raise neither.
  static Event<Ref<Camera>>& preRender();
  static Event<Ref<Camera>>& postRender();

  CameraSettings& settings() { return *this; }
  Rect pixelRect() const;
  /// The pixels it draws the world in: those of its rectangle, or fewer on the screen at lower qualities, which pay
  /// most for pixels and have the picture stretched.
  glm::ivec2 drawnSize() const;
  float aspect() const;
  /// How far it draws that layer.
  float reach(int layer) const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  Vec3 worldToViewport(Vec3 world) const;
  Vec3 viewportToWorld(Vec3 point) const;
  Vec3 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec3 point) const;
  Vec2 screenToViewport(Vec2 point) const;
  /// Starts on the near plane.
  Ray rayThrough(Vec2 screenPoint) const;

 private:
  /// Half the width and height of what it sees at that distance.
  Vec2 halfExtentAt(float distance) const;
};

}  // namespace lumbreck
