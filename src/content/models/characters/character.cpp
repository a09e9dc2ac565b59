/*
 * Puts together customizable characters from the wardrobe of their build. `makeCharacter` creates
 * the bones first, skins the body, face and eyes to them, then adds the tables, shapers and plain
 * clothes, and leaves the object inactive. `addPresetCharacter` places one under a parent, applies
 * a look and switches it on; `addDriver` changes the clothes of such a character afterwards. The
 * registered templates make characters without a preset, for others to finish.
 */
#include "content/models/characters/character.h"

#include "content/models/characters/face.h"
#include "content/models/characters/presets.h"
#include "content/models/characters/skin_maps.h"
#include "content/models/characters/wardrobe.h"
#include "content/models/people/human_motion.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "game/customizer/character/body_shapers.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck {
namespace {

// A negative bias picks a finer mip level, here by half a level, which keeps small prints legible.
constexpr float kPrintSharpening = -0.5f;

const char* nameOf(Build build) { return build == Build::Male ? "Male" : "Female"; }

std::shared_ptr<const AnimationGraph> blinking() {
  const auto shut = [](SceneObject& part, float share) {
    SkinnedRenderer& renderer = *part.get<SkinnedRenderer>();
    renderer.setBlendShapeWeight(renderer.blendShapeIndex(kBlinkShape), share * SkinnedRenderer::kFullWeight);
  };
  // The lids stay open for 4.31 s, shut within 0.07 s and open again in 0.12 s. Both ends of the
  // 4.5 s loop are open, so it repeats without a jump.
  const std::vector<Keyframe<float>> keys{{0, 0}, {4.31f, 0}, {4.38f, 1}, {4.5f, 0}};
  // Paths are relative to the object with the animator: the empty one is the face itself, the
  // other its child. Sharing the keys keeps the two meshes' lids together.
  return playing(AnimationClip("Blink").drive("", "lids", shut, keys).drive("Eyes", "lids", shut, keys).looped());
}

// Needs the finished skeleton, since the bones are looked up by name and used at once.
void addShapers(SceneObject& character, const std::vector<Ref<SceneObject>>& bones) {
  character.findDescendant(kBodyScaleBone)->add<ScaleCharacter>();
  character.findDescendant(kHeadScaleBone)->add<ScaleCharacter>(ScaleCharacter::mode::CounterScale);
  for (const float side : {1.f, -1.f}) {
    bones[onSide(kFoot, side)]->add<TransformBone>(TransformBone::axis::X, TransformBone::mode::FootRotation);
    bones[onSide(kToes, side)]->add<TransformBone>(TransformBone::axis::X, TransformBone::mode::BallRotation);
  }
}

/// The first top and trousers, undyed, for the moment before a look is applied.
void addPlainClothes(const CharacterCustomization& customizer, const Wardrobe& wardrobe) {
  SceneObject& clothes = customizer.object().addChild("DefaultCloths");
  customizer.object().add<DefaultCloth>().DefaultCloths = clothes;
  // Each of the two slots must have at least one item, as the first is taken without a check.
  for (const int slot : {kTopSlot, kBottomSlot}) {
    SceneObject& garment = wardrobe.apparel[slot].Items.front().Mesh();
    garment.setParent(clothes, Keep::Local);
    // The garment follows the body by sharing its bones, so `MainMesh` must be set before this
    // runs.
    garment.get<SkinnedRenderer>()->bones = customizer.MainMesh->bones;
    garment.setActive(true);
  }
}

}  // namespace

// The result is still inactive, and the caller activates it once it is dressed and placed.
CharacterCustomization& makeCharacter(Build build) {
  const Wardrobe& wardrobe = Wardrobe::of(build);
  SceneObject& character = SceneObject::createInactive(nameOf(build));
  const std::vector<Ref<SceneObject>> bones = addCharacterBones(character, build);
  const auto addSkin = [&](SceneObject& part, const std::shared_ptr<Mesh>& mesh,
                           std::string_view surface) -> SkinnedRenderer& {
    // The mesh comes from the wardrobe and is shared by the characters of one build; the renderer
    // and its settings belong to this one.
    SkinnedRenderer& renderer = part.add<SkinnedRenderer>(mesh, characterMaterial(surface));
    renderer.bones = bones;
    renderer.rootBone = character.findChild(kBodyScaleBone);
    renderer.coarsening = kCharacterCoarsening;
    return renderer;
  };
  CharacterCustomization& customizer = character.add<CharacterCustomization>();
  customizer.MainMesh = addSkin(character.addChild("Body"), wardrobe.body, "BODY");
  SceneObject& face = character.addChild("Face");
  // The sun's shadow map is too coarse for a face, whose own shading is in its vertices.
  SkinnedRenderer& head = addSkin(face, wardrobe.head, "FACE");
  SkinnedRenderer& eyes = addSkin(face.addChild("Eyes"), wardrobe.eyes, "EYES");
  for (SkinnedRenderer* part : {&head, &eyes}) part->receivesShadows = part->castsShadows = false;
  // The lids are strips finer than any cell that would spare much, and merging them narrows the eyes, so from afar
  // only the rest of the head is coarser.
  head.coarsening = {.fromDistance = kCharacterCoarsening.fromDistance,
                     .cell = kCharacterCoarsening.cell,
                     .keeps = [](const Vertex& vertex) { return isByFineFeatures(vertex.position); }};
  eyes.coarsening = {};
  face.add<Animator>(blinking());

  // Each character gets its own copies of the tables, so changing one leaves the wardrobe and the
  // other characters as they were.
  for (const scrObj_Hair& table : wardrobe.hair) customizer.HairTables.push_back(std::make_shared<scrObj_Hair>(table));
  for (const scrObj_Apparel& table : wardrobe.apparel)
    customizer.ApparelTables.push_back(std::make_shared<scrObj_Apparel>(table));
  customizer.Presets = presetsOf(build);
  customizer.OnBodyMap = [](const Vertex& vertex) { return onBodyMap(vertex.position); };
  addShapers(character, bones);
  addPlainClothes(customizer, wardrobe);
  MipBiasAdjust& sharpening = character.add<MipBiasAdjust>();
  sharpening.Textures = wardrobe.prints;
  // One entry for each texture, in the same order, so the two lists must stay equally long.
  sharpening.MipBias.assign(wardrobe.prints.size(), kPrintSharpening);
  return customizer;
}

CharacterCustomization& addPresetCharacter(SceneObject& parent, int preset) {
  CharacterCustomization& customizer = makeCharacter(isMalePreset(preset) ? Build::Male : Build::Female);
  SceneObject& character = customizer.object();
  character.setParent(parent, Keep::Local);
  // Comes after the parts are attached, so that the layer reaches them too.
  character.setLayerOfTree(parent.layer());
  character.add<Animator>(passengerGraph());
  // Enabled, it would offer itself to the character scene as the one to edit.
  customizer.setEnabled(false);
  const std::vector<CC_CharacterData>& presets = customizer.Presets->Presets;
  // The number wraps round the list: with six presets, 7 picks the one at index 1. The list must
  // not be empty, since the remainder would then divide by zero.
  customizer.ApplyCharacterVars(presets[preset % presets.size()], true);
  // Comes last, when the look is applied and the customizer already disabled.
  character.setActive(true);
  return customizer;
}

SceneObject& addDriver(SceneObject& parent, int driver) {
  struct Driver {
    int preset;
    const char* top;
    int topColours, trouserColours;
  };
  // The second row is preset 5 in the driver's top with colour 2 and trousers with colour 0.
  // `kDriverCount` must match the rows: a missing one would be filled with zeros, leaving a null
  // name for the top.
  constexpr Driver kDrivers[kDriverCount] = {{0, "Driver_01", 0, 0}, {5, "Driver_01", 2, 0}, {1, "Waistcoat_01", 2, 2},
                                             {3, "Driver_01", 1, 2}, {2, "Driver_01", 0, 0}, {4, "Waistcoat_01", 0, 2}};
  const Driver& look = kDrivers[driver % kDriverCount];
  CharacterCustomization& customizer = addPresetCharacter(parent, look.preset);
  // These follow the preset, whose own clothes would otherwise replace them.
  customizer.setApparelByName(look.top, kTopSlot, look.topColours);
  customizer.setApparelByName("Chinos_01", kBottomSlot, look.trouserColours);
  customizer.setApparelByName("DressShoes_01", kShoeSlot, 0);
  return customizer.object();
}

void registerCharacterResources() {
  skin_maps::registerAll();
  for (const Build build : {Build::Female, Build::Male}) {
    // Two steps: the outer function makes the template, and the inner one makes a new character at
    // each call. Both copy `build`, because the loop variable is gone by the time they run.
    Resources::add<const CharacterTemplate>(nameOf(build), [build] {
      return std::make_shared<const CharacterTemplate>(CharacterTemplate{[build]() -> SceneObject& {
        SceneObject& character = makeCharacter(build).object();
        character.add<Animator>(passengerGraph());
        return character;
      }});
    });
  }
}

}  // namespace lumbreck
