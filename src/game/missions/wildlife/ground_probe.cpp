/*
 * Casts a ray straight down past the rail's height and reads the ground from what it meets. Ground
 * picks a height to stand on and always has an answer, while GroundAt names the kind of the
 * topmost surface from its texture, material or terrain layer. Both share hitsAt, which drops the
 * ignored trees so that the train and the herd don't count as ground. Both rely on its hits being
 * sorted from the highest down.
 */
#include "game/missions/wildlife/ground_probe.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/render/renderers/terrain.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

// The ray starts 25 above the rail and so ends 35 below it.
constexpr float kRayHeight = 25;
constexpr float kRayLength = 60;
/// Anything higher above the rail is a bridge or a roof.
constexpr float kHighestGround = 6;
constexpr float kFallbackDepth = 0.3f;
constexpr float kSmallestGround = 15;

// The longer side decides, so a long, narrow strip counts as wide.
bool isWide(const Bounds& bounds) { return std::max(bounds.size().x, bounds.size().z) >= kSmallestGround; }

bool IsGroundSized(Ref<Renderer> renderer) {
  return renderer && renderer->isEnabled() && !renderer.as<ParticleSystem>() && !renderer.as<SkinnedRenderer>() &&
         isWide(renderer->bounds());
}

bool isSurface(const RayHit& hit) {
  return hit.collider.as<TerrainCollider>() || IsGroundSized(hit.collider->object().get<Renderer>());
}

// Looser than isSurface: a wide collider without a renderer can be stood on, but has no material
// to tell its kind.
bool IsGroundHit(const RayHit& hit) { return isSurface(hit) || isWide(hit.collider->bounds()); }

GroundKind kindOf(const Renderer& renderer) {
  if (!renderer.material) return GroundKind::Other;
  const std::shared_ptr<Texture> texture = renderer.material->getTexture("_MainTex");
  return Classify(texture ? std::string_view(texture->name) : std::string_view(), renderer.material->name);
}

}  // namespace

GroundKind Classify(std::string_view texture, std::string_view material) {
  // The texture's name is tried first: "grass_01" on a material called "Desert" is Grass. Within
  // one name the desert words win, so "greensand" is Desert.
  for (const std::string& name : {lowerCase(texture), lowerCase(material)}) {
    if (containsAny(name, {"dessrt", "desert", "sand", "dune"})) return GroundKind::Desert;
    if (containsAny(name, {"grass", "lawn", "meadow", "green"})) return GroundKind::Grass;
  }
  return GroundKind::Other;
}

bool SearchScene(GroundKind kind) {
  for (const Ref<Terrain>& terrain : Scenes::findAll<Terrain>()) {
    for (const std::string& layer : terrain->layers) {
      if (Classify({}, layer) == kind) return true;
    }
  }
  return std::ranges::any_of(Scenes::findAll<Renderer>(), [kind](const Ref<Renderer>& renderer) {
    return kindOf(*renderer) == kind && IsGroundSized(renderer);
  });
}

std::vector<RayHit> GroundProbe::hitsAt(Vec3 position) const {
  // The start depends on the rail and not on position.y, so an animal in mid-hop gets the same
  // answer as one on the ground.
  const Ray down{{position.x, railHeight + kRayHeight, position.z}, -kUp};
  std::vector<RayHit> hits = Physics::raycastAll(down, kRayLength, {.layers = kTangibleLayers, .hitsTriggers = false});
  for (const Ref<SceneObject>& tree : ignored) {
    if (tree) std::erase_if(hits, [&](const RayHit& hit) { return hit.collider->object().isWithin(*tree); });
  }
  return hits;
}

// Prefers the highest hit that looks like ground, then the highest hit of any sort. With nothing
// below, it gives a point 0.3 under the rail.
Vec3 GroundProbe::Ground(Vec3 position) const {
  std::vector<RayHit> hits = hitsAt(position);
  std::erase_if(hits, [this](const RayHit& hit) { return hit.point.y >= railHeight + kHighestGround; });
  if (hits.empty()) return {position.x, railHeight - kFallbackDepth, position.z};
  const auto ground = std::ranges::find_if(hits, IsGroundHit);
  return {position.x, (ground != hits.end() ? *ground : hits.front()).point.y, position.z};
}

GroundKind GroundProbe::GroundAt(Vec3 position) const {
  const std::vector<RayHit> hits = hitsAt(position);
  const auto top = std::ranges::find_if(hits, isSurface);
  if (top == hits.end()) return GroundKind::Other;
  const SceneObject& surface = top->collider->object();
  // isSurface has let through a hit without a terrain collider only if it has a renderer, so this
  // one exists.
  if (!top->collider.as<TerrainCollider>()) return kindOf(*surface.get<Renderer>());
  const Ref<Terrain> terrain = surface.findInParents<Terrain>();
  return terrain ? Classify({}, terrain->layerNameAt(position)) : GroundKind::Other;
}

}  // namespace lumbreck
