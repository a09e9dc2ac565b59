/*
 * Works out the macro list that a draw state needs, and predicts which lists a scene will need.
 * The prediction builds sample states for each renderer at several distances, with and without
 * lamps, and puts them through the same function that names the variant of a single state. Results
 * are told apart by shader, macros and texture sampling, and the first state to reach a
 * combination stands for it.
 */
#include "engine/render/view/shader_variants.h"

#include <algorithm>
#include <set>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

// The state's own texture wins, then the renderer's property, then the material's. Null when none
// of them has one.
std::shared_ptr<Texture> mainTextureOf(const DrawState& state) {
  if (state.texture) return *state.texture;
  const std::shared_ptr<Texture> own = state.properties ? state.properties->getTexture("_MainTex") : nullptr;
  return own ? own : state.material->getTexture("_MainTex");
}

std::size_t countLamps() {
  return std::ranges::count_if(Scenes::findAll<Light>(), [](const Ref<Light>& light) {
    return light->isRunning() && light->kind != LightType::Directional && light->intensity > 0;
  });
}

/// Close by, in the middle distance and far off; and near a lamp, where there are any.
std::vector<DrawState> statesOf(const Renderer& renderer, const View& view, bool hasLamps) {
  const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
  // The mesh stays null: these states serve to choose a variant, and no macro depends on the mesh
  // itself.
  const DrawState close{
      .material = renderer.material ? renderer.material.get() : renderer.defaultMaterial().get(),
      .properties = &renderer.properties,
      .shadowed = renderer.receivesShadows && view.shadow,
      .distant = !view.pixelLighting || (meshRenderer && meshRenderer->mesh && meshRenderer->mesh->isMatt())};
  std::vector<DrawState> states(3, close);
  states[1].distant = true;
  states[2].distant = states[2].far = true;
  states[2].shadowed = false;
  // Only the close and middle states get a lamp twin, so the result has three states, or five with
  // lamps. The temporary copy is made before the vector grows, which may move its elements.
  for (int index = 0; hasLamps && index < 2; ++index) states.emplace_back(DrawState(states[index])).nearLights = true;
  return states;
}

/// A software rasteriser compiles the way of sampling into the shader.
std::string samplingKeyOf(const DrawState& state) {
  const std::shared_ptr<Texture> texture = mainTextureOf(state);
  const Sampling sampling = texture ? texture->sampling() : Sampling{};
  // Each flag has its own place in the number: repeating with mipmaps but not smooth gives 4 + 0 +
  // 1 = 5.
  return std::to_string(sampling.repeat * 4 + sampling.smooth * 2 + sampling.mipmaps);
}

}  // namespace

std::string macrosOf(const Material& material) {
  std::string macros;
  for (const std::string& keyword : material.keywords) macros += keyword + ' ';
  return macros;
}

std::string variantOf(const DrawState& state, const View& view) {
  const Material& material = *state.material;
  std::string macros = macrosOf(material);
  if (state.texture || mainTextureOf(state)) macros += "TEXTURED ";
  if (material.blend == Blend::Cutout) macros += "CUTOUT ";
  if (material.blend == Blend::Alpha) macros += "BLENDED ";
  if (material.blend == Blend::Additive) macros += "BLENDED ADDITIVE ";
  // These shaders end here, so light, shadow and distance never split them into further variants.
  if (material.shader == "Unlit" || material.shader == "Wire") return macros;
  if (material.twoSided) macros += "TWO_SIDED ";
  if (state.distant && material.shader == "Lit" && !material.twoSided) macros += "VERTEX_LIT ";
  // A shadow or a lamp nearby rules this out, even on far ground.
  if (state.far && !state.shadowed && !state.nearLights && material.shader == "Ground") macros += "FAR ";
  if (state.shadowed && view.shadow) macros += view.shadow->soft ? "SHADOWED SOFT_SHADOWS " : "SHADOWED ";
  if (state.nearLights) macros += "LIGHTS";
  return macros;
}

std::vector<VariantUse> likelyVariants(const View& view) {
  const bool hasLamps = countLamps() > 0;
  std::vector<VariantUse> uses;
  std::set<std::string> known;
  // What is hidden until something happens, as the route ahead near a junction or a crash's sparks, too: compiled when
  // it first shows, it would hold up that frame.
  for (const Ref<Renderer>& renderer : Scenes::findAll<Renderer>(Include::Inactive)) {
    // A negative reach marks a layer that this camera does not draw.
    if (view.layerReach.at(renderer->object().layer()) < 0) continue;
    for (const DrawState& state : statesOf(*renderer, view, hasLamps)) {
      std::string variant = variantOf(state, view);
      // The variant holds macros alone, so the shader's name must be in the key. The key is built
      // before the variant is moved from below.
      if (known.insert(state.material->shader + variant + samplingKeyOf(state)).second) {
        uses.push_back({state, std::move(variant)});
      }
    }
  }
  return uses;
}

}  // namespace lumbreck
