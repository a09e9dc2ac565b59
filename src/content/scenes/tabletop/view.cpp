#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/tabletop/tabletop.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace lumbreck::tabletop {
namespace {

constexpr float kFieldOfView = 27;
/// The shares of the screen's width and height that the board may fill; the rest is the interface's.
constexpr Vec2 kFilled{0.985f, 0.77f};
/// As shares of the board's depth from front to back.
constexpr float kAimAhead = -0.075f;
constexpr float kFloorDrop = 0.055f;
constexpr float kShadowReach = 1.6f;
constexpr Color kRoom = rgb(0x2b4a5c);

/// Keeps its object, the camera's parent, just far enough back to see the whole board.
class Framing final : public Component {
 public:
  Framing(Camera& camera, Vec2 board) : camera_(camera), board_(board) {}

  void onFrame() override {
    const Vec3 aim = kForward * (board_.y * kAimAhead);
    const Vec2 slope = kFilled * Vec2(camera_->aspect(), 1) * std::tan(toRadians(kFieldOfView / 2));
    float away = 0;
    for (const float side : {-0.5f, 0.5f}) {
      const Vec3 corner = inverted(object().rotation()) * (Vec3(board_.x / 2, 0, board_.y * side) - aim);
      away = std::max({away, corner.x / slope.x - corner.z, std::abs(corner.y) / slope.y - corner.z});
    }
    object().setPosition(aim - object().forward() * away);
    camera_->nearClip = away * 0.4f;
    camera_->farClip = away * 3;
    // Lower qualities shorten the reach of shadows, which here must span the board.
    RenderSettings::current().shadowDistance =
        away * kShadowReach / std::max(Quality::current().shadowDistanceScale, 0.1f);
  }

 private:
  Ref<Camera> camera_;
  Vec2 board_;
};

/// The slab's shadow, and a pool of light that fades into the room.
void addFloor(Vec2 board) {
  const std::pair<float, Color> rings[] = {{-0.02f, kRoom.shaded(0.55f)},
                                           {0.03f, kRoom.shaded(1.05f)},
                                           {0.09f, kRoom.shaded(1.55f)},
                                           {0.3f, kRoom.shaded(1.35f)},
                                           {0.9f, kRoom}};
  MeshBuilder mesh;
  std::uint32_t inner = 0;
  for (const auto& [beyond, color] : rings) {
    const float margin = beyond * board.y;
    const Outline ring = roundedOutline(rectOutline(board + 2 * margin), 0.06f * board.y + margin * 1.3f, 6);
    const std::uint32_t outer = mesh.vertexCount();
    const auto count = static_cast<std::uint32_t>(ring.size());
    for (const Vec2& point : ring) mesh.paint(color).addVertex(atHeight(point, -kFloorDrop * board.y), kUp);
    for (std::uint32_t at = 0; outer > 0 && at < count; ++at) {
      const std::uint32_t next = (at + 1) % count;
      mesh.addTriangle(inner + at, inner + next, outer + next);
      mesh.addTriangle(inner + at, outer + next, outer + at);
    }
    inner = outer;
  }
  const auto material = Material::unlit(kWhite, Blend::Opaque);
  material->twoSided = true;
  auto& floor = SceneObject::create("Floor").add<MeshRenderer>(mesh.build(), material);
  floor.castsShadows = false;
  floor.sortingOrder = Renderer::kGroundOrder + 1;
}

}  // namespace

SceneObject& addView(BoardSize size) {
  const Vec2 board = size.metres * size.scale;
  SceneObject& rig = SceneObject::create("CameraRig");
  rig.setRotation(euler(kViewPitch, 0, 0));
  SceneObject& eye = rig.addChild("Main Camera");
  eye.setTag(Camera::kMainTag);
  auto& camera = eye.add<Camera>(
      CameraSettings{.fieldOfView = kFieldOfView,
                     .background = Background::Color,
                     .backgroundColor = kRoom,
                     .drawsFog = false,
                     // Models in metres are shrunk into the board's units, and the narrow lens shows them larger again.
                     .detailMagnification = size.scale * magnificationOf(kFieldOfView)});
  rig.add<Framing>(camera, board);
  addFloor(board);

  // Just over the board: from where the camera is, nothing on it would be heard.
  SceneObject& ears = SceneObject::create("Listener");
  ears.setPosition(kUp * 30.f);
  ears.add<AudioListener>();
  return eye;
}

}  // namespace lumbreck::tabletop
