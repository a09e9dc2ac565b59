/*
 * Draws a sprite as one quad, stretched by a matrix to the sprite's size and given its texture
 * after it is added. The same matrix serves the box used for culling, so the two agree on pivot,
 * scale and flips. The material and the dot texture at the end are shared through the resource
 * cache.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/core/resources.h"
#include "engine/render/primitives.h"
#include "engine/render/view/draw_list.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> sprite, int order) : sprite(std::move(sprite)) {
  sortingOrder = order;
  castsShadows = false;
}

std::shared_ptr<Material> SpriteRenderer::defaultMaterial() const { return flatMaterial(); }

Mat4 SpriteRenderer::quadMatrix(const Mat4& placement) const {
  const Vec2 size = sprite->pixelSize() / sprite->pixelsPerUnit * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  // Puts the pivot at the object's origin. A sprite of 200×100 pixels at 100 per unit has size (2,
  // 1); a pivot of (0, 0) moves the quad's centre to (1, 0.5). A flip negates both size and
  // offset, so it mirrors about the pivot.
  return placement * composeMatrix({(0.5f - sprite->pivot) * size, 0}, {}, {size, 1});
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite || !sprite->texture) return {};
  Bounds flat = Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.transformed(quadMatrix(object().worldMatrix()));
  if (!facesCamera) return flat;
  // The whole diagonal, not half: with the pivot in a corner, the opposite corner swings that far
  // round it.
  const float radius = length(flat.size());
  return {object().position() - radius, object().position() + radius};
}

void SpriteRenderer::addTo(DrawList& list) {
  const Sight sight = list.sightOf(*this, bounds());
  if (!sight.seen || color.a <= 0) return;
  const Mat4 placement = facesCamera
                             ? composeMatrix(object().position(), list.view().eye.rotation, object().worldScale())
                             : object().worldMatrix();
  list.add(*this, sight, quadMesh(), quadMatrix(placement), color);
  // Must directly follow `add`, as it changes the item added last.
  list.textureLast(sprite->texture, sprite->uv);
}

std::shared_ptr<Material> flatMaterial() {
  return Resources::cached<Material>("Builtin/Flat", [] {
    auto material = Material::unlit(kWhite);
    material->twoSided = true;
    return material;
  });
}

std::shared_ptr<Texture> softDotTexture() {
  return Resources::cached<Texture>("Builtin/SoftDot", [] {
    constexpr int kSize = 64;
    Bitmap dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float radius = length(Vec2(x, y) * (2.f / (kSize - 1)) - 1.f);
        dot.at(x, y) = pack(kWhite.withAlpha(smoothStep(1 - radius)));
      }
    }
    return std::make_shared<Texture>(std::move(dot));
  });
}

}  // namespace lumbreck
