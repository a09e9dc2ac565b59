/*
 * Freezes sweeps on waking and again on start, then goes once through the scene's top-level
 * objects to cut rendering costs and merge meshes. batch() gathers the renderers that
 * canBeCombined accepts, and combine() turns them into one mesh for each pair of material and
 * sorting order. The originals are disabled, not destroyed. The last environment handled is
 * remembered in a static member that the components share.
 */
#include "game/modes/track/disable_auto_refresh.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/levels/prefab_level_environment.h"
#include "game/modes/track/followers.h"
#include "game/modes/track/pickups.h"
#include "game/modes/track/prototypes.h"
#include "game/modes/track/rail_strip.h"
#include "kits/spline/spline_controller.h"
#include "kits/spline/spline_sweep.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kFarthestClip = 350;

template <class... Kinds>
bool liesUnderAny(const SceneObject& object) {
  return (static_cast<bool>(object.findInParents<Kinds>()) || ...);
}

bool isDynamic(const SceneObject& object) {
  const std::string path = object.path();
  // These boards are recognised by a part of their path, so renaming an object or a parent of it
  // can change whether it is merged.
  const bool isAdBoard = path.find("300X250") != std::string::npos || path.find("gadsmebanners") != std::string::npos;
  return isAdBoard ||
         liesUnderAny<SplineController, MoveToSpline, CoinRotate, CoinAnimation, cratesAnimation, MoveWithHand,
                      AdjustPosition, AdjustPositionTest, Animator, ClipPlayer, RigidBody, ScriptRefrencer>(object);
}

bool canBeCombined(const MeshRenderer& renderer) {
  // The type must match exactly: a class derived from MeshRenderer is left alone, as is a renderer
  // with levels of detail.
  const bool isPlain = renderer.type().info == typeid(MeshRenderer) && renderer.lods.empty();
  return isPlain && renderer.isRunning() && renderer.mesh && !isDynamic(renderer.object());
}

bool isSpared(const SceneObject& root) {
  return root.get<ui::Canvas>() || root.name() == DisableAutoRefresh::kSparedRoot || root.name() == "SoundManager";
}

void cheapen(const SceneObject& root) {
  for (const Ref<Light>& light : root.findAllInTree<Light>(Include::Inactive)) light->shadows = Shadows::None;
  for (const Ref<Camera>& camera : root.findAllInTree<Camera>(Include::Inactive)) {
    camera->allowsMultisampling = false;
    // The limit can only come nearer: 1000 becomes 350, while 200 stays 200.
    camera->farClip = std::min(camera->farClip, kFarthestClip);
  }
  for (const auto& renderer : root.findAllInTree<MeshRenderer>(Include::Inactive)) renderer->castsShadows = false;
}

void appendInWorld(MeshData& whole, const MeshRenderer& part) {
  // Taken before the part's vertices are appended, because its indices count from its own first
  // vertex. After 24 vertices, index 5 of the part becomes 29.
  const auto first = static_cast<std::uint32_t>(whole.vertices.size());
  for (Vertex vertex : part.mesh->data().vertices) {
    vertex.position = part.object().toWorld(vertex.position);
    vertex.normal = part.object().rotation() * vertex.normal;
    whole.vertices.push_back(vertex);
  }
  for (const std::uint32_t index : part.mesh->data().indices) whole.indices.push_back(first + index);
}

}  // namespace

void DisableAutoRefresh::freezeSweeps() const {
  for (const Ref<SplineSweep>& sweep : Scenes::findAll<SplineSweep>(Include::Inactive)) {
    const SceneObject& owner = sweep->object();
    // A sweep tagged as a generator is frozen even if it lies under a moving object; others are
    // frozen only when neither a MoveToSpline nor a SplineController is found above them.
    if (owner.hasTag("Generator") || !liesUnderAny<MoveToSpline, SplineController>(owner)) sweep->autoRefresh = false;
  }
}

void DisableAutoRefresh::onStart() {
  freezeSweeps();
  if (!std::exchange(isBatched, true)) batch();
}

void DisableAutoRefresh::batch() {
  const Ref<Component> environment = Scenes::find<PrefabLevelEnvironment>();
  // A second component that starts with the same environment stops here. Without an environment
  // the test is skipped, the remembered one is kept, and merging goes ahead.
  if (environment && std::exchange(lastBatchedEnvironment_, environment) == environment) return;

  std::vector<Ref<MeshRenderer>> candidates;
  for (const SceneObject* root : object().scene().roots()) {
    if (isSpared(*root)) continue;
    cheapen(*root);
    for (const Ref<MeshRenderer>& renderer : root->findAllInTree<MeshRenderer>()) {
      if (canBeCombined(*renderer)) candidates.push_back(renderer);
    }
  }
  if (candidates.size() >= 2) combine(std::move(candidates), environment ? environment->object() : object());
}

void DisableAutoRefresh::combine(std::vector<Ref<MeshRenderer>> renderers, SceneObject& parent) {
  // Each round takes the first renderer's material and order and merges whatever matches. That
  // renderer matches itself, so the list shrinks and the loop ends.
  while (!renderers.empty()) {
    const std::shared_ptr<Material> material = renderers.front()->material;
    const int order = renderers.front()->sortingOrder;
    MeshData whole;
    for (const Ref<MeshRenderer>& part : renderers) {
      // Materials are compared as pointers: two separate materials with equal settings give two
      // meshes.
      if (part->material != material || part->sortingOrder != order) continue;
      appendInWorld(whole, *part);
      part->setEnabled(false);
    }
    // The parts just merged are recognised by being disabled, so this must follow the loop that
    // disables them.
    std::erase_if(renderers, [](const Ref<MeshRenderer>& part) { return !part->isEnabled(); });

    runtimeCombinedMeshes.push_back(std::make_shared<Mesh>(std::move(whole)));
    SceneObject& holder = parent.addChild("Combined Mesh");
    // The vertices are already in world space, so the holder must not add the parent's pose to
    // them.
    holder.setPose({});
    auto& combined = holder.add<MeshRenderer>(runtimeCombinedMeshes.back(), material);
    combined.castsShadows = false;
    combined.sortingOrder = order;
  }
}

}  // namespace lumbreck::track_puzzle
