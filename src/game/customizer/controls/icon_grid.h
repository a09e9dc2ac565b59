// A grid of pictures, one for each hairstyle or garment of a slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/customizer/controls/panel.h"

namespace lumbreck {

class Grid_Icon final : public Component {
 public:
  /// Carries the picture.
  Ref<SceneObject> Icon;
  Ref<SceneObject> SelectedIcon;
  Color ColorSelected = kWhite;
  Color ColorUnselected = kWhite;

  void setIcon(std::shared_ptr<Sprite> icon);
  void setSelected(bool selected);
};

/// The cells are its own children.
class Grid_Icon_Generator final : public ICustomizerUI {
 public:
  enum class Type { Apparel, Hair };

  Type CustomizationType = Type::Apparel;
  int Slot = 0;
  /// A button with an image and a `Grid_Icon`.
  Template Prefab;
  std::vector<Ref<Grid_Icon>> gridIcons;

  void RefreshUIElement() override;
  void updateSelectedState(int index);

 private:
  void build() override;
  SceneObject& addCell(std::shared_ptr<Sprite> icon);
  void addItem(const std::string& name, std::shared_ptr<Sprite> icon);
  void choose(int index);
};

}  // namespace lumbreck
