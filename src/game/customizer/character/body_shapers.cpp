/*
 * Shapes a character's meshes and bones. Blend shapes are set by name through a list of names read
 * from the mesh beforehand. Scales are only stored by the setters and reach the bones after each
 * frame, and worn objects copy the character's bones after that, so they pick up the scaled
 * values.
 */
#include "game/customizer/character/body_shapers.h"

#include "engine/render/render_settings.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {

// The names keep the mesh's order, because setBlendshape() uses a name's position as the shape's
// index. Call this again after the mesh changes; without a mesh the list stays empty and no name
// is found.
void BlendshapeManager::parseBlendshapes() {
  mesh = object().get<SkinnedRenderer>();
  blendshapeNames.clear();
  if (!mesh->mesh) return;
  for (const BlendShape& shape : mesh->mesh->data().blendShapes) blendshapeNames.push_back(shape.name);
}

void BlendshapeManager::setBlendshape(std::string_view name, float value) {
  const auto found = std::ranges::find(blendshapeNames, name);
  if (found == blendshapeNames.end()) return;
  mesh->setBlendShapeWeight(static_cast<int>(found - blendshapeNames.begin()), value * SkinnedRenderer::kFullWeight);
}

void ScaleCharacter::SetHeight(float height) {
  Height = height;
  // Height scales all three axes and width only x and y: height 1.1 and width 0.9 give (0.99,
  // 0.99, 1.1).
  TargetScale = Vec3(Width, Width, 1) * Height;
}

void ScaleCharacter::SetWidth(float width) {
  Width = width;
  TargetScale = Vec3(Width, Width, 1) * Height;
}

void ScaleCharacter::onAfterFrame() {
  if (Mode == mode::Scale) return object().setLocalScale(TargetScale);
  // With a target of 1.25 on all axes and a lerp of 0.5, 1.125 is kept, so the bone gets 1.125 /
  // 1.25 = 0.9. The divisor swaps x and z because this bone's x axis lies along the body.
  const float kept = lerp(TargetScale.z, 1.f, CounterScaleLerp);
  object().setLocalScale(kept / Vec3(TargetScale.z, TargetScale.y, TargetScale.x));
}

void CopyPose::onStart() {
  sourceRoot = object().parent()->findInTree<SkinnedRenderer>()->rootBone;
  targetRoot = object().findInTree<SkinnedRenderer>()->rootBone;
  while (targetRoot->parent() && targetRoot->parent().get() != &object()) targetRoot = targetRoot->parent();
  // Both lists grow together, so equal indices are a pair; bones without a namesake are left out.
  sourceRoot->forEachInTree(Include::Inactive, [this](SceneObject& source) {
    const Ref<SceneObject> target = FindChildByName(source.name(), *targetRoot);
    if (!target) return;
    sourceBones.emplace_back(source);
    targetBones.push_back(target);
  });
}

void CopyPose::onAfterFrame() {
  for (std::size_t pair = 0; pair < sourceBones.size(); ++pair) {
    const SceneObject& source = *sourceBones[pair];
    SceneObject& target = *targetBones[pair];
    target.setLocalPosition(source.localPosition());
    target.setLocalRotation(source.localRotation());
    target.setLocalScale(source.localScale());
  }
}

void TransformBone::SetOffset(const FootOffset& footOffset) {
  const float values[] = {footOffset.HeightOffset, footOffset.FootRotation, footOffset.BallRotation};
  offset = {};
  // The order of `values` must follow the enumerators of `mode`. The other two axes stay at zero.
  offset[static_cast<int>(Axis)] = values[static_cast<int>(Mode)];
}

void MipBiasAdjust::onStart() {
  ShaderProperties& globals = RenderSettings::current().globals;
  // Needs a bias for each texture: at() throws if `MipBias` is the shorter list.
  for (std::size_t i = 0; i < Textures.size(); ++i) globals.setFloat(Textures[i]->name + "Bias", MipBias.at(i));
}

Ref<SceneObject> FindChildByName(std::string_view name, SceneObject& parentObj) {
  return parentObj.name() == name ? Ref<SceneObject>(parentObj) : parentObj.findDescendant(name);
}

}  // namespace lumbreck
