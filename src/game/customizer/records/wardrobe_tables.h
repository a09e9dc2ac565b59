// The content that a character can wear: tables of hairstyles and garments, and ready-made looks.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/customizer/records/character_data.h"

namespace lumbreck {

struct Material;
class Mesh;

struct Hairstyle {
  /// None is no hair.
  Template Mesh;
  std::string Name;
  /// The shade that it casts on the skin.
  std::shared_ptr<Texture> ShadowMap;
  /// It keeps bones of its own that copy the character's, instead of being bound to them.
  bool AddCopyPoseScript = false;
  std::shared_ptr<Sprite> Icon;
  /// Makes the mesh at rest and unbound, for its photograph, or shares the one that something still holds; none with no
  /// hair. Safe on any thread.
  std::function<std::shared_ptr<lumbreck::Mesh>()> RestMesh;
};

/// One hair slot.
struct scrObj_Hair {
  std::vector<Hairstyle> Hairstyles;
  std::string ShadowMapProperty;
  /// Receives the hair colour too.
  std::string TintProperty;
};

struct CC_Apparel_Material_Definition {
  Color MainTint = kWhite;
  Color TintR = kWhite;
  Color TintG = kWhite;
  Color TintB = kWhite;
  /// None is a clear texture.
  std::shared_ptr<Texture> Print;

  void applyTo(Material& material) const;
};

/// One colour variant of a garment.
struct CC_Apparel_Material_Collection {
  std::string Label;
  /// One for each material slot.
  std::vector<CC_Apparel_Material_Definition> MaterialDefinitions;
  int Cost = 0;
  std::shared_ptr<Sprite> Icon;
};

struct FootOffset {
  /// Negative leaves the feet as they are.
  float HeightOffset = -1;
  float FootRotation = 0;
  float BallRotation = 0;
};

struct Apparel {
  /// None is nothing worn.
  Template Mesh;
  std::string Name;
  std::string DisplayName;
  bool AddCopyPoseScript = false;
  /// Hides the skin under it.
  std::shared_ptr<Texture> Mask;
  lumbreck::FootOffset FootOffset;
  std::vector<CC_Apparel_Material_Collection> Materials;
  /// These two are for a garment without variants.
  std::shared_ptr<Sprite> Icon;
  int Cost = 0;
  bool isUniform = false;
  /// Makes the mesh at rest and unbound, for its photograph, or shares the one that something still holds; none with
  /// nothing worn. Safe on any thread.
  std::function<std::shared_ptr<lumbreck::Mesh>()> RestMesh;
  /// Where that mesh lies, known without making it.
  Bounds RestBounds;

  /// Null when there is no such variant.
  const CC_Apparel_Material_Collection* variant(int index) const {
    return index >= 0 && index < std::ssize(Materials) ? &Materials[index] : nullptr;
  }
  /// What the shop calls that variant.
  std::string caption(int index) const {
    return variant(index) ? variant(index)->Label + " " + DisplayName : DisplayName;
  }
};

/// One apparel slot.
struct scrObj_Apparel {
  std::vector<Apparel> Items;
  std::string MaskProperty;
  std::string Label;
  /// The slots whose garments lie over this one's wherever their masks hide the skin.
  std::vector<int> CoveredBy;
};

struct scrObj_Presets {
  /// At least one.
  std::vector<CC_CharacterData> Presets;
  /// The only textures that a saved look may name.
  std::vector<std::string> TexturePaths;
};

/// A customizable character as a resource, at the path that is its object's name. Being a type of its own keeps a
/// saved look from naming any other object.
struct CharacterTemplate {
  Template build;
};

/// The place of the first hairstyle or garment of that name, or −1.
template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::Name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace lumbreck
