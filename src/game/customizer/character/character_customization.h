// Turns a character record into the look of a 3D character, and keeps the record in step with every change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/customizer/records/item_locks.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {

class SkinnedRenderer;
struct Vertex;
struct Material;

/// Where an operation takes `save`, it means: write the change into `StoredCharacterData` as well. Unknown names and
/// selections or slots out of range change nothing.
class CharacterCustomization final : public Component {
 public:
  static constexpr int kEveryHairSlot = -1;

  /// The body; hair and garments are bound to the bones under its root bone.
  Ref<SkinnedRenderer> MainMesh;
  /// The object of the panel's `CC_UI_Util`, or empty.
  Ref<SceneObject> UI;
  /// The entry to load and save; empty does neither.
  std::string CharacterName;
  /// Initializes on the first frame.
  bool Autoload = false;
  std::vector<std::shared_ptr<const scrObj_Hair>> HairTables;
  std::vector<Ref<SceneObject>> HairObjects;
  ApparelTableList ApparelTables;
  std::vector<Ref<SceneObject>> ApparelObjects;
  std::shared_ptr<const scrObj_Presets> Presets;
  /// Where a garment's vertex at rest lies on the body's map; without it no garment hides another.
  std::function<Vec2(const Vertex&)> OnBodyMap;
  CC_CharacterData StoredCharacterData;
  std::string SavePath;

  CharacterCustomization();
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void Initialize();

  // The look

  void ApplyCharacterVars(CC_CharacterData characterData, bool replaceData);
  void setBlendshapeByName(std::string_view name, float value, bool save);
  void setHairByName(std::string_view name, int slot);
  void setHair(int selection, int slot);
  void setApparelByName(std::string_view name, int slot, int materialSelection);
  void setApparel(int selection, int slot, int materialSelection);
  /// Without `texture`, the one at the property's resource path.
  void setTextureProperty(const CC_Property& property, bool save, std::shared_ptr<Texture> texture = {});
  void setFloatProperty(const CC_Property& property, bool save);
  void setColorProperty(CC_Property property, Color color, bool save);
  void setHairColor(CC_Property property, Color color, int slot, bool save);
  void DisableDefaultCloths();
  std::vector<Material*> getRelevantMaterials(int materialIndex, std::string_view meshTag) const;
  std::vector<Ref<SkinnedRenderer>> getMeshByTag(std::string_view tag) const;
  /// What the record holds for a slot; empty for one that it lacks.
  std::string_view hairIn(int slot) const;
  std::string_view apparelIn(int slot) const;

  // The save file

  /// Falls back on the preset of that name, then on the first.
  void LoadFromJSON();
  void SaveToJSON();
  void createSaveFile() const;
  void setCharacterName(std::string newName);
  /// In the file only, and only if both entries exist.
  static void CopyCharacterData(std::string_view CharacterName1, std::string_view CharacterName2);
  static void InstantiateCharacter(std::string_view name, SceneObject& parent);

  // Locks

  /// Shows a garment's picture, and its price if it is locked, on its shop button.
  void CheckCost(std::string_view name, int slot, int materialSelection, SceneObject& Button,
                 std::string_view Gender) const;
  /// After a garment has been put on: offers it for sale if it is locked, and saves the character otherwise.
  void checkifLocked(std::string_view name, int slot, int materialSelection, std::string_view Gender) const;
  /// Puts back what was loaded or saved last in each slot where a locked item is being tried on.
  void takeOffLockedItems(std::string_view gender);

 private:
  /// Makes the slots and the blend-shape managers, unless they are there.
  void prepare();
  /// Puts a new object from `mesh`, if there is one, in the place of `worn`.
  void wear(Ref<SceneObject>& worn, const Template& mesh, bool copiesPose);
  void bindToSkeleton(SkinnedRenderer& renderer) const;
  /// Spares the cameras the triangles of the body, and of the garments under others, that the masks of the clothes
  /// worn hide.
  void coverSkin();
  CC_CharacterData recordToLoad() const;
  const Apparel* findApparel(std::string_view name, int slot) const;

  CC_CharacterData lastKept_;
};

}  // namespace lumbreck
