/*
 * Paints a sign's lettering into a texture, wraps it in a cut-out material and hangs the finished
 * face on a scene object with a glow of its own.
 */
#include "content/scenery/works/signs.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"

namespace lumbreck {

std::shared_ptr<Material> signMaterial(std::shared_ptr<Texture> picture) {
  auto material = Material::lit(kWhite, Blend::Cutout);
  material->setTexture("_MainTex", std::move(picture));
  return material;
}

std::shared_ptr<Material> letteredSign(std::string_view text, Vec2 size, Color ground, Color ink) {
  constexpr float kPixelsPerMetre = 110;
  // Rounded down to whole pixels: a board 0.75 high gets 82.
  const Vec2 pixels = floor(size * kPixelsPerMetre);
  ui::Painter painter(pixels);
  painter.fill(ground).border(painter.frame(10).grown(-4), 4, ink);
  painter.text(text, {Vec2(14, 6), pixels - Vec2(14, 6)},
               {.size = pixels.y * 0.62f, .bold = true, .wraps = false, .minSize = 12}, ink);
  return signMaterial(painter.texture());
}

void addSignFace(SceneObject& parent, const std::shared_ptr<Mesh>& face, std::shared_ptr<Material> material) {
  constexpr std::uint8_t kGlow = 90;
  MeshData luminous = face->data();
  // The glow is written into the shared mesh itself, so anything else drawn with `face` glows too.
  for (Vertex& vertex : luminous.vertices) vertex.finish.glow = kGlow;
  face->replace(std::move(luminous));
  parent.addChild("Face").add<MeshRenderer>(face, std::move(material)).castsShadows = false;
}

}  // namespace lumbreck
