// Everything that a detailed character of one build can be made of: its skin, and its tables of hair and garments.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/models/people/human_rig.h"
#include "engine/render/material.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "game/customizer/records/item_locks.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {

enum ApparelSlot { kTopSlot, kBottomSlot, kSockSlot, kShoeSlot };

/// For every part of a character: seen whole from afar, from 4 m on, it needs no triangle much under a centimetre
/// across, and its shadow, which is soft, none under 4.
inline constexpr SkinnedRenderer::Coarsening kCharacterCoarsening{
    .fromDistance = 4, .cell = 0.012f, .shadowCell = 0.04f};

struct Wardrobe {
  /// Made on first use, across the cores, and kept for the run. Its items have no icons. Their meshes at rest are kept
  /// until the next frame, for the scene that is being built, and made again when a later scene asks.
  static const Wardrobe& of(Build build);

  std::shared_ptr<Mesh> body;
  std::shared_ptr<Mesh> head;
  std::shared_ptr<Mesh> eyes;
  std::vector<scrObj_Hair> hair;
  std::vector<scrObj_Apparel> apparel;
  /// Every print that a garment may have.
  std::vector<std::shared_ptr<Texture>> prints;
  /// What `of` calls.
  std::function<void()> keepAtRest;
};

/// `surface` is one of the "Character" shader's: "BODY", "FACE", "EYES", "HAIR" or "CLOTH".
std::shared_ptr<Material> characterMaterial(std::string_view surface);
/// Makes a character's bones under `parent`, and returns them in the order of the skeleton. Above the hips and the head
/// lie the objects that are scaled to change its build.
std::vector<Ref<SceneObject>> addCharacterBones(SceneObject& parent, Build build);
inline constexpr std::string_view kBodyScaleBone = "BodyScale";
inline constexpr std::string_view kHeadScaleBone = "HeadScale";

}  // namespace lumbreck
