/*
 * Gathers what one view draws and turns it into instanced batches. The constructor has the
 * renderers add themselves: they ask `sightOf` whether and how they show, then call `add` or
 * `addCaster`, which file items as solid, blended or casters. `batches` then sorts each list and
 * joins neighbours of equal state, with all batches pointing into one shared array of instances.
 */
#include "engine/render/view/draw_list.h"

#include <algorithm>
#include <map>

#include "engine/core/fault.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

/// How far under a thing, or under the camera, the ground that takes its shadow may lie.
constexpr float kShadowDrop = 16;
constexpr float kLowestSunSine = 0.1f;
/// Larger things are drawn even deep in fog, where they still cut a shape out of the sky.
constexpr float kLargestLostInFog = 60;
/// A thing that spans fewer pixels than this is left out.
constexpr float kFewestPixels = 1.5f;
constexpr float kDistantFrom = 40;
constexpr float kFarFrom = 100;

DrawInstance instanceOf(const Mat4& matrix, Color tint) {
  DrawInstance instance{.tint = tint};
  for (int row = 0; row < 3; ++row) {
    // Matrices are indexed by column first, so this transposes. The fourth row is left out, being
    // 0, 0, 0, 1 for any affine matrix.
    instance.matrixRows.at(row) = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
  }
  return instance;
}

bool shadesView(const View& view, const ShadowView& shadowView, const Bounds& box) {
  const float ground = std::min(box.min.y, view.eye.position.y) - kShadowDrop;
  // The way the shadow travels to the lowest ground that matters. With a box from 0 to 10, the eye
  // at 2 and a sun sine of 0.5, the ground is at −16, the drop 26 and the shadow 52 long. The
  // lower limit on the sine keeps this finite when the sun is at the horizon.
  const Vec3 shadow = -view.towardSun * (box.max.y - ground) / std::max(view.towardSun.y, kLowestSunSine);
  return shadowView.frustum.touches(box) && view.frustum.touches(box, shadow);
}

}  // namespace

DrawList::DrawList(const View& view) : view_(view) {
  for (const Ref<Renderer>& renderer : Scenes::findAll<Renderer>()) {
    // A negative reach leaves the whole layer out of this view.
    if (!renderer->isRunning() || view.layerReach.at(renderer->object().layer()) < 0) continue;
    Faults::guard(renderer.id(), "drawing", [&] { renderer->addTo(*this); });
  }
}

Sight DrawList::sightOf(const Renderer& renderer, const Bounds& box) const {
  if (box.isEmpty()) return {};
  const Vec3 eye = view_.eye.position;
  const float away = distance(box.closestPoint(eye), eye);
  const float span = length(box.size());
  if (!view_.orthographic && away > view_.layerReach.at(renderer.object().layer())) return {};
  // With a pixel slope of 0.001, a thing 200 away needs a diagonal of at least 0.3. From inside
  // its box the distance is 0, so it passes.
  if (span < away * view_.pixelSlope * kFewestPixels) return {};
  if (away > view_.fogReach && box.size().y < kLargestLostInFog) return {};

  Sight sight{.seen = view_.frustum.touches(box), .distance = away, .detailDistance = away / view_.detailScale};
  // Independent of `seen`: a thing out of the picture may still throw its shadow into it.
  sight.shades =
      renderer.castsShadows && view_.shadow && away < view_.shadow->distance && shadesView(view_, *view_.shadow, box);
  if (sight.seen) {
    sight.depth = dot(box.center() - eye, view_.eye.forward());
    sight.nearLights = std::ranges::any_of(view_.lights, [&](const LocalLight& light) { return light.reaches(box); });
  }
  return sight;
}

const Material& DrawList::materialOf(const Renderer& renderer) {
  if (renderer.material) return *renderer.material;
  if (defaultOwner_ != &renderer) {
    defaultOwner_ = &renderer;
    // Only a raw pointer is kept, so a default material must be owned elsewhere for as long as the
    // list is used.
    defaultMaterial_ = renderer.defaultMaterial().get();
  }
  return *defaultMaterial_;
}

void DrawList::add(const Renderer& renderer, const Sight& sight, const std::shared_ptr<Mesh>& mesh, const Mat4& matrix,
                   Color tint) {
  addAs(stateOf(renderer, sight, *mesh, matrix), renderer, sight, mesh, matrix, tint);
}

DrawState DrawList::stateOf(const Renderer& renderer, const Sight& sight, const Mesh& mesh, const Mat4& matrix) {
  return {
      .mesh = &mesh,
      .material = &materialOf(renderer),
      .properties = renderer.properties.entries().empty() ? nullptr : &renderer.properties,
      .shadowed = renderer.receivesShadows && view_.shadow && sight.distance < view_.shadow->distance,
      .nearLights = sight.nearLights,
      .distant = mesh.isMatt() || !view_.pixelLighting || (!view_.orthographic && sight.detailDistance > kDistantFrom),
      .far = !view_.orthographic && sight.detailDistance > kFarFrom,
      .mirrored = isMirrored(matrix),
  };
}

void DrawList::addAs(const DrawState& state, const Renderer& renderer, const Sight& sight,
                     const std::shared_ptr<Mesh>& mesh, const Mat4& matrix, Color tint) {
  DrawState drawn = state;
  // One state may be passed for several meshes, so the mesh actually given replaces the state's.
  drawn.mesh = mesh.get();
  if (state.material->isBlended() || state.material->onTop) {
    // Negated depth sorts the farthest first, as blending needs: depths 5 and 20 rank −5 and −20,
    // so 20 is drawn first. Solid things go nearest first, so that they hide what lies behind.
    last_ = &blended_.emplace_back(drawn, mesh, instanceOf(matrix, tint), renderer.sortingOrder, -sight.depth);
  } else {
    last_ = &solid_.emplace_back(drawn, mesh, instanceOf(matrix, tint), renderer.sortingOrder, sight.distance);
  }
}

void DrawList::textureLast(const std::shared_ptr<Texture>& texture, const Rect& uv) {
  // Stores the address of the caller's pointer, which must therefore stay in place until the list
  // has been drawn. `last_` itself holds only until the next `add`, which may move the items.
  last_->state.texture = &texture;
  last_->instance.uvScaleOffset = {uv.size(), uv.min};
}

void DrawList::addCaster(const Renderer& renderer, const std::shared_ptr<Mesh>& mesh, const Mat4& matrix) {
  const Material& material = materialOf(renderer);
  if (material.isBlended()) return;
  const DrawState state{.mesh = mesh.get(), .material = &material, .mirrored = isMirrored(matrix)};
  // Equal order and rank leave casters in the order they came, as the sort is stable.
  casters_.emplace_back(state, mesh, instanceOf(matrix, kWhite), 0, 0.f);
}

std::vector<const DrawList::Item*> DrawList::byRank(const std::vector<Item>& items) {
  std::vector<const Item*> sorted;
  sorted.reserve(items.size());
  for (const Item& item : items) sorted.push_back(&item);
  std::ranges::stable_sort(sorted, {}, [](const Item* item) { return std::pair(item->order, item->rank); });
  return sorted;
}

/// Pulls things of one state together, behind the first of them.
std::vector<const DrawList::Item*> DrawList::grouped(const std::vector<const Item*>& items) {
  // The map only finds a state's group; the order comes from `groups`. States A B A C B become A A
  // B B C.
  std::map<DrawState, std::size_t> groupOfState;
  std::vector<std::vector<const Item*>> groups;
  for (const Item* item : items) {
    const auto [entry, isNew] = groupOfState.try_emplace(item->state, groups.size());
    if (isNew) groups.emplace_back();
    groups[entry->second].push_back(item);
  }
  std::vector<const Item*> together;
  together.reserve(items.size());
  for (const auto& group : groups) together.insert(together.end(), group.begin(), group.end());
  return together;
}

std::vector<DrawBatch> DrawList::merge(const std::vector<const Item*>& items, std::vector<DrawInstance>& instances) {
  std::vector<DrawBatch> batches;
  for (const Item* item : items) {
    if (batches.empty() || batches.back().state != item->state) {
      // A batch starts where the shared array now ends, so A A B B C gives batches at 0, 2 and 4
      // if the array was empty.
      batches.push_back({item->state, item->mesh, static_cast<int>(instances.size())});
    }
    ++batches.back().instanceCount;
    instances.push_back(item->instance);
  }
  return batches;
}

DrawBatches DrawList::batches() const {
  DrawBatches result;
  result.casters = merge(grouped(byRank(casters_)), result.instances);
  result.solid = merge(grouped(byRank(solid_)), result.instances);
  // Not grouped by state, since that would break the order from back to front; only neighbours
  // that already match are joined.
  result.blended = merge(byRank(blended_), result.instances);
  return result;
}

}  // namespace lumbreck
