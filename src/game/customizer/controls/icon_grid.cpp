/*
 * Fills a grid with one clickable cell for each hairstyle or garment of a slot, and puts the
 * chosen one on the character. Each cell's object bears the item's name, which `choose` hands to
 * the customizer and `RefreshUIElement` compares with what the character wears. `gridIcons` holds
 * the item cells in table order, and each click carries its cell's index there.
 */
#include "game/customizer/controls/icon_grid.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/customizer/character/character_customization.h"

namespace lumbreck {
namespace {

constexpr std::size_t kFewestCells = 9;

}  // namespace

void Grid_Icon::setIcon(std::shared_ptr<Sprite> icon) {
  // Tested before the move below, which leaves `icon` empty.
  Icon->setActive(icon != nullptr);
  Icon->get<ui::Image>()->sprite = std::move(icon);
}

void Grid_Icon::setSelected(bool selected) {
  object().get<ui::Image>()->color = selected ? ColorSelected : ColorUnselected;
  SelectedIcon->setActive(selected);
}

void Grid_Icon_Generator::build() {
  clear(object());
  // Emptied along with the children, or the old cells would shift the indices that the new clicks
  // carry.
  gridIcons.clear();
  if (CustomizationType == Type::Hair) {
    for (const Hairstyle& style : customizer->HairTables.at(Slot)->Hairstyles) addItem(style.Name, style.Icon);
  } else {
    for (const Apparel& item : customizer->ApparelTables.at(Slot)->Items) addItem(item.Name, item.Icon);
  }
  // Pads a short grid with dead cells: 5 items get 4, and 9 or more get none. They stay out of
  // `gridIcons`, so they are never marked as selected.
  for (std::size_t cells = gridIcons.size(); cells < kFewestCells; ++cells) {
    addCell(nullptr).get<ui::Button>()->interactable = false;
  }
}

SceneObject& Grid_Icon_Generator::addCell(std::shared_ptr<Sprite> icon) {
  SceneObject& cell = Prefab();
  cell.setParent(object(), Keep::Local);
  cell.get<Grid_Icon>()->setIcon(std::move(icon));
  cell.setActive(true);
  return cell;
}

void Grid_Icon_Generator::addItem(const std::string& name, std::shared_ptr<Sprite> icon) {
  SceneObject& cell = addCell(std::move(icon));
  cell.setName(name);
  // The size before the push is the index that this cell is about to get, 0 for the first.
  cell.get<ui::Button>()->onClick.subscribe(this, &Grid_Icon_Generator::choose, static_cast<int>(gridIcons.size()));
  gridIcons.push_back(cell.get<Grid_Icon>());
}

void Grid_Icon_Generator::choose(int index) {
  const std::string& name = gridIcons[index]->object().name();
  if (CustomizationType == Type::Hair) {
    customizer->setHairByName(name, Slot);
  } else {
    customizer->setApparelByName(name, Slot, 0);
  }
  updateSelectedState(index);
}

void Grid_Icon_Generator::RefreshUIElement() {
  const std::string_view stored =
      CustomizationType == Type::Hair ? customizer->hairIn(Slot) : customizer->apparelIn(Slot);
  // If the character wears nothing from this table, no cell matches and every mark is cleared.
  for (const Ref<Grid_Icon>& cell : gridIcons) cell->setSelected(cell->object().name() == stored);
}

void Grid_Icon_Generator::updateSelectedState(int index) {
  for (int cell = 0; cell < std::ssize(gridIcons); ++cell) gridIcons[cell]->setSelected(cell == index);
}

}  // namespace lumbreck
