/*
 * Turns the visible graphics into the vertices, indices and batches of one overlay. The canvas
 * walk hands each element to a writer, which traces its graphic into a reused stencil in local
 * coordinates, lets the effect alter the vertices, and stamps the result once per shadow, outline
 * copy and body. The order of stamps is the order of drawing, so batches only ever merge with the
 * one before. Along the way it notes whether an opaque graphic hides the whole screen.
 */
#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/stencil.h"
#include "engine/ui/walk.h"

namespace lumbreck::ui {
namespace {

constexpr int kOutlineCopies = 8;
constexpr std::size_t kCornersOfRectangle = 4;

bool covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

class OverlayWriter {
 public:
  explicit OverlayWriter(Overlay& overlay) : overlay_(overlay) {}

  void draw(const Element& element) {
    const Graphic& graphic = *element.graphic;
    // The alpha of the branch is kept out of this colour and multiplied in separately, because the
    // shadow and the outline need the combined alpha too.
    const Color color = graphic.color * graphic.tint;
    const float alpha = color.a * element.branch.alpha;
    // An alpha that rounds to zero as a byte drops the shadow and outline as well, since both are
    // scaled by it.
    if (toByte(alpha) == 0 || !element.branch.clip.overlaps(element.branch.placement.screenRect())) return;
    stencil_.begin(element.branch.placement);
    graphic.trace(stencil_);
    // This has to come before the first stamp, so that the shadow, the outline and the body share
    // the altered shape.
    if (element.effect) element.effect->apply(stencil_.shape().vertices);

    // A shadow of alpha 0.5 under a graphic of alpha 0.5 is stamped at 0.25, so echoes fade with
    // their graphic.
    const auto faded = [alpha](const Echo& echo) { return echo.color.withAlpha(echo.color.a * alpha); };
    const Rect& clip = element.branch.clip;
    if (graphic.shadow.enabled) stamp(faded(graphic.shadow), graphic.shadow.offset, clip);
    for (int copy = 0; graphic.outline.enabled && copy < kOutlineCopies; ++copy) {
      // Eight copies stand 45 degrees apart. With an offset of (2, 2), copy 0 lies at (2, 0) and
      // copy 1 at about (1.41, 1.41).
      const float angle = 360.f * static_cast<float>(copy) / kOutlineCopies;
      stamp(faded(graphic.outline), graphic.outline.offset * Vec2(cosDegrees(angle), sinDegrees(angle)), clip);
    }
    stamp(color.withAlpha(alpha), {}, clip);
    // The flag is only raised here, and a later graphic cannot lower it; `buildOverlay` resets it.
    if (toByte(alpha) == toByte(1) && fillsScreen(clip)) overlay_.coversScreen = true;
  }

 private:
  /// Whether the shape just traced is one opaque rectangle over all of the screen, plain or of an opaque picture.
  bool fillsScreen(const Rect& clip) {
    const Rect screen{Vec2(0), Screen::size()};
    const Overlay& shape = stencil_.shape();
    if (shape.vertices.size() != kCornersOfRectangle || !covers(clip, screen)) return false;
    if (std::ranges::any_of(shape.batches,
                            [](const OverlayBatch& run) { return run.texture && !run.texture->isOpaque; }))
      return false;
    Rect covered{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const OverlayVertex& vertex : shape.vertices) {
      if (vertex.color.a != toByte(1)) return false;
      const Vec2 point = stencil_.placement().toScreen(vertex.position);
      covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    // A turned rectangle has a bounding box larger than itself, so its box could cover the screen
    // while its own corners leave parts open. Requiring each vertex to sit on a corner of the box
    // rules that out.
    const auto isCorner = [&](const OverlayVertex& vertex) {
      const Vec2 point = stencil_.placement().toScreen(vertex.position);
      return (point.x == covered.min.x || point.x == covered.max.x) &&
             (point.y == covered.min.y || point.y == covered.max.y);
    };
    return std::ranges::all_of(shape.vertices, isCorner) && covers(covered, screen);
  }

  void stamp(Color color, Vec2 offset, const Rect& clip) {
    const Overlay& shape = stencil_.shape();
    // Taken before the vertices are added: the stencil counts its indices from 0, so with 100
    // vertices present its index 2 becomes 102.
    const auto firstVertex = static_cast<std::uint32_t>(overlay_.vertices.size());
    for (const OverlayVertex& vertex : shape.vertices) {
      overlay_.vertices.push_back(
          {stencil_.placement().toScreen(vertex.position + offset), vertex.uv, pack(unpack(vertex.color) * color)});
    }
    for (const OverlayBatch& run : shape.batches) {
      // An empty run would otherwise open a batch with nothing in it.
      if (run.indexCount == 0) continue;
      // The batch must be found before the indices are added, because a new one starts at the
      // current end of the index list.
      batchFor(run.texture, clip).indexCount += run.indexCount;
      for (std::uint32_t index = 0; index < run.indexCount; ++index) {
        overlay_.indices.push_back(firstVertex + shape.indices[run.firstIndex + index]);
      }
    }
  }

  // Looks at the last batch only. Textures A, B, A give three batches, as joining the two A runs
  // would change what lies on top.
  OverlayBatch& batchFor(const std::shared_ptr<Texture>& texture, const Rect& clip) {
    if (!overlay_.batches.empty()) {
      OverlayBatch& last = overlay_.batches.back();
      if (last.texture == texture && last.clip.min == clip.min && last.clip.max == clip.max) return last;
    }
    overlay_.batches.push_back({texture, clip, static_cast<std::uint32_t>(overlay_.indices.size())});
    return overlay_.batches.back();
  }

  Overlay& overlay_;
  Stencil stencil_;
};

}  // namespace

std::vector<std::shared_ptr<Texture>> texturesInUse() {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const Ref<Image>& image : Scenes::findAll<Image>(Include::Inactive)) {
    // A texture shared by several images is listed once for each of them.
    if (image->shownSprite() && image->shownSprite()->texture) textures.push_back(image->shownSprite()->texture);
  }
  return textures;
}

void buildOverlay(Overlay& overlay) {
  overlay.vertices.clear();
  overlay.indices.clear();
  overlay.batches.clear();
  overlay.coversScreen = false;
  OverlayWriter writer(overlay);
  walkCanvases(Sense::Sight, [&writer](const Element& element) {
    if (element.graphic) writer.draw(element);
  });
}

}  // namespace lumbreck::ui
