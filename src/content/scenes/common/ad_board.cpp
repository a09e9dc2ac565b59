/*
 * Builds a two-sided poster board on two posts, as a frame and a separate face object. Meshes and
 * poster material come from the resource cache under fixed names, so boards share them, and a
 * change to one board's material would show on the others.
 */
#include "content/scenes/common/ad_board.h"

#include "content/art/house_cards.h"
#include "content/modelling/mesh_builder.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "game/services/gadsme_script.h"
#include "game/services/small/device_checks.h"
#include "kits/ads/board_kit.h"

namespace lumbreck {
namespace {

constexpr Vec2 kFaceSize{8, 4};
constexpr Vec3 kFaceMiddle{0, 4.8f, 0};
constexpr float kThickness = 0.36f;
constexpr float kFootingDepth = 2;

std::shared_ptr<Mesh> buildFrame() {
  constexpr Color kSteel = rgb(0x3C4650);
  // The panel's lower edge, 4.8 - 2 = 2.8, to which the posts and braces are fitted.
  const float underside = kFaceMiddle.y - kFaceSize.y / 2;
  MeshBuilder mesh;
  mesh.paint(rgb(0xE8E4D8), kSatin).bevelBox(kFaceMiddle, Vec3(kFaceSize + 0.4f, kThickness), 0.06f);
  mesh.mirrored([&] {
    mesh.paint(kSteel, kMetal).beam({2.6f, 0, 0}, {2.6f, underside, 0}, Vec2(0.28f));
    mesh.rod({2.6f, 0.5f, 0}, {0, underside - 0.2f, 0}, 0.06f);
    // The footing's top stays at 0.3 whatever its depth; at a depth of 2 it reaches down to -1.7.
    mesh.paint(rgb(0x9A968C)).box({2.6f, 0.3f - kFootingDepth / 2, 0}, {0.7f, kFootingDepth, 0.7f});
  });
  mesh.paint(kSteel, kMetal).box({0, underside - 0.26f, 0}, {kFaceSize.x, 0.1f, 1.1f});
  return mesh.build();
}

std::shared_ptr<Mesh> buildFaces() {
  // Half the thickness plus 0.04 puts each face at 0.22 from the middle, just clear of the panel,
  // so the surfaces do not flicker through each other.
  constexpr float kProud = kThickness / 2 + 0.04f;
  MeshBuilder mesh;
  mesh.paint(kWhite, {.glow = 110});
  for (const Vec3& side : {kForward, -kForward}) mesh.panel(kFaceMiddle + side * kProud, kFaceSize, side);
  return mesh.build();
}

std::shared_ptr<Material> makeFaceMaterial() {
  std::shared_ptr<Material> material = Material::lit(kWhite);
  material->setTexture("_MainTex", railwayPoster());
  return material;
}

}  // namespace

SceneObject& addAdBoard(SceneObject& parent, const Pose& pose) {
  SceneObject& board = parent.addChild("gadsmebanners", pose.position, pose.rotation);
  board.add<MeshRenderer>(Resources::cached<Mesh>("AdBoard/Frame", buildFrame));
  SceneObject& face = board.addChild("Face");
  face.add<MeshRenderer>(Resources::cached<Mesh>("AdBoard/Faces", buildFaces),
                         Resources::cached<Material>("AdBoard/Poster", makeFaceMaterial))
      .castsShadows = false;
  face.add<AdBoard>();
  board.add<gadsmebanneroffscript>();
  board.add<LowDevicesCheck>();
  return board;
}

}  // namespace lumbreck
