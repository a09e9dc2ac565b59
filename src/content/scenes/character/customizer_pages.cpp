/*
 * Lays out the pages of the customizer and ties each control to the component that carries out the
 * change. A page function is given an area, builds its widgets there and attaches pickers, sliders
 * or shop components, which it sets up through their public fields. The hair pages read the
 * characters' hair tables while they are being built, so the manager must have both characters by
 * then. Pages that sell things keep their buttons and prices in parallel lists that share one
 * index.
 */
#include "content/scenes/character/customizer_pages.h"

#include "content/models/characters/skin_maps.h"
#include "content/scenes/character/customizer_widgets.h"
#include "engine/core/resources.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/controls/icon_grid.h"
#include "game/customizer/controls/window_tools.h"
#include "game/customizer/shop/shop_buttons.h"
#include "game/theme/widgets.h"

namespace lumbreck::customizer_pages {
namespace {

using namespace customizer_widgets;

constexpr int kPresetPrice = 2000;
constexpr float kGap = 12;
constexpr float kSubTabHeight = 68;
constexpr Vec2 kGarmentCell{204, 216};

// Binds the gender and the preset's name first, then the preset itself, and last the name that is
// set and loaded. The first visit sends the preset to a different method from later ones.
void bindPresetButton(ui::Node button, Manager& manager, int preset, bool firstVisit) {
  const std::string name(kPresetNames[preset]);
  button.onClick(manager, &Manager::SelectGender, isMalePreset(preset))
      .onClick(manager, &Manager::SelectedPreset, name);
  button.onClick(manager, firstVisit ? &Manager::FirstTimePresetSelected : &Manager::PresetSelected, preset);
  button.onClick(manager.ccUIUtil, &CC_UI_Util::setandLoadCharacterName, name);
  // The test runs after this function has returned, so it holds its own reference to the manager
  // and a copy of the index instead of capturing the parameters by reference.
  button.get<ClothingItem>().isChosen = [owner = Ref<Manager>(manager), preset] {
    return owner->LoadedCharValue == preset;
  };
}

void fillShape(ui::Node column) {
  const ui::Node shapes = column.column("FaceShapes", 0, ui::kTop).size({kPageSize.x, 0});
  auto& mix = shapes.object().add<Option_Proportional_Sliders>();
  mix.Objects = {"Face_Round", "Face_Square", "Face_Heart"};
  mix.SliderHeight = kRowHeight + kGap;
  mix.TextPrefix = "Face shape ";
  // The template is tied to no shape, since the shape names come from the list in Objects.
  mix.SliderObject =
      templateOf([](ui::Node parent) -> SceneObject& { return shapeSlider(parent, "Shape", {}).object(); });
  shapeSlider(column, "Nose width", "Nose_Wide");
  shapeSlider(column, "Nose length", "Nose_Long");
  auto& complexion = stepper<Option_Picker>(column, "Complexion");
  complexion.CustomizationType = Option_Picker::Type::Texture;
  complexion.Property = {"_Complexion"};
  for (const std::string_view path : skin_maps::kComplexions)
    complexion.Options.push_back({"_Complexion", std::string(path)});
}

void fillEyes(ui::Node column) {
  constexpr float kPadHeight = 150;
  const ui::Node row = labelledRow(column, "Position").size({kPageSize.x, kPadHeight});
  Option_Grid_Picker& place = pad(row, "EyePad", {400, kPadHeight});
  ui::Box::of(place.object()).place(ui::kRight, {}, {400, kPadHeight});
  // Each direction has a shape of its own, so a point left of the middle works Eyes_Close and a
  // point to the right works Eyes_Wide.
  place.ShapesXNeg = {"Eyes_Close"};
  place.ShapesXPos = {"Eyes_Wide"};
  place.ShapesYNeg = {"Eyes_Low"};
  place.ShapesYPos = {"Eyes_High"};
  shapeSlider(column, "Size", "Eyes_Large");
  shapeSlider(column, "Almond", "Eyes_Almond");
  // One stepper covers two texture properties, the iris and the eye make-up, each with its own
  // list of choices.
  stepper<Option_MultiPicker>(column, "Style").Properties = {
      {{"_IrisMap"}, {skin_maps::kIrises.begin(), skin_maps::kIrises.end()}},
      {{"_EyeMakeup"}, {skin_maps::kEyeMakeups.begin(), skin_maps::kEyeMakeups.end()}}};
  colorPicker(column, "Eye colour", "_EyeColor");
}

SceneObject& addBrowCell(ui::Node parent) {
  // Painted in the colour that the cell has when unselected, and the tick below is hidden, so a
  // new cell looks right before anything is chosen.
  const ui::Node cell = theme::pressable(parent.panel("Empty", theme::kWell, 20));
  auto& look = cell.object().add<Grid_Icon>();
  look.ColorSelected = theme::kAccent;
  look.ColorUnselected = theme::kWell;
  look.Icon = cell.image("Icon", nullptr).inset({6, 6}).rounded(16);
  look.Icon->get<ui::Image>()->aspect = ui::Aspect::Cover;
  const ui::Node tick =
      cell.panel("Selected", theme::kAccent, kInfinity).at(ui::kBottomRight, {-12, 12}, {44, 44}).hidden();
  tick.icon("Tick", theme::icon(theme::Icon::Check)).inset({9, 9});
  look.SelectedIcon = tick;
  return cell.object();
}

void fillBrows(ui::Node column) {
  // Three cells of 206 and two gaps of 12 take 642 across, and three rows take 582 of the 590 in
  // height, so nine brows fit.
  auto& grid =
      column.grid("Brows", {206, 186}, Vec2(kGap), 3).size({kPageSize.x, 590}).object().add<Grid_Icon_Generator>();
  grid.CustomizationType = Grid_Icon_Generator::Type::Hair;
  // Brows are hairstyles in a slot of their own, which is why the hair type serves for them.
  grid.Slot = kBrowSlot;
  grid.Prefab = templateOf(addBrowCell);
}

void fillMouth(ui::Node column) {
  stepper<Option_Picker>(column, "Expression").Options = {{"Mouth_Smile"}, {"Mouth_Calm"}, {"Mouth_Smirk"}};
  shapeSlider(column, "Fullness", "Lips_Full");
  shapeSlider(column, "Mouth width", "Mouth_Wide");
  colorPicker(column, "Lip colour", "_LipColor", "_LipOpacity");
}

std::vector<ui::SpritePtr> iconsOf(const CharacterCustomization& customizer, int slot) {
  std::vector<ui::SpritePtr> icons;
  // Takes the icon pointers as they are now: a style that is given another icon later does not
  // change the list.
  for (const Hairstyle& style : customizer.HairTables[slot]->Hairstyles) icons.push_back(style.Icon);
  return icons;
}

// Builds the scalp page and the beard page alike. The buttons are counted from the male
// character's table for the slot, and each stands for a position in it, so the other character's
// styles must follow the same order. His tables must include the slot, because they are indexed
// without a check.
void fillHairSlot(ui::Node area, Manager& manager, int slot) {
  auto& picker = area.object().add<Option_Picker>();
  picker.CustomizationType = Option_Picker::Type::Hair;
  picker.Slot = slot;
  auto& shop = area.object().add<CustomizationButtonReferences>();
  shop.HairScript = picker;
  // Both pages get all three lists, whichever slot they are for.
  shop.MaleHairSprites = iconsOf(*manager.maleCharacter, kScalpSlot);
  shop.FemaleHairSprites = iconsOf(*manager.FemaleCharacter, kScalpSlot);
  shop.MaleBeardSprites = iconsOf(*manager.maleCharacter, kBeardSlot);

  // Four columns of 153 with gaps of 12 are 648 wide, and three rows of 162 are exactly 510 high,
  // which makes room for twelve styles.
  const ui::Node grid = area.grid("Styles", {153, 162}, Vec2(kGap), 4).edge(ui::kTop, 510);
  grid.get<ui::Grid>().align = ui::kTopLeft;
  for (int option = 0; option < std::ssize(manager.maleCharacter->HairTables[slot]->Hairstyles); ++option) {
    const ui::Node button = shopButton(grid, (slot == kBeardSlot ? "Beard" : "Hair") + std::to_string(option), "", 21);
    button.onClick(picker, &Option_Picker::setOption, option).get<ClothingItem>().isChosen =
        [owner = Ref<Option_Picker>(picker), option] {
          // A character whose hair tables end before this slot has nothing chosen here. Otherwise
          // the style at the button's position is compared by name with the one being worn.
          const auto& tables = owner->customizer->HairTables;
          return owner->Slot < std::ssize(tables) &&
                 owner->customizer->hairIn(owner->Slot) == tables[owner->Slot]->Hairstyles[option].Name;
        };
    shop.Buttons.push_back(button);
    shop.Cost.push_back(hairPrice(option));
  }
  Option_Color_Picker& colour = colorPicker(area, "Hair colour", "_HairColor");
  colour.Hair = true;
  // Colours all the slots together, so that scalp hair, beard and brows match whichever page the
  // colour was picked on.
  colour.HairSlot = CharacterCustomization::kEveryHairSlot;
  ui::Box::of(colour.object()).place(ui::kBottom, {}, ui::Box::of(colour.object()).size);
}

Apparel_Menu& addGarmentMenu(ui::Node area, float roomAbove) {
  auto& menu = area.object().add<Apparel_Menu>();
  // A little wider than the page, for the frame round the chosen garment.
  const ui::Node list = area.child("Garments").stretch({0, 0}, {1, 1}, {-6, -6}, {6, 6 - roomAbove});
  menu.Container = list.scrollGrid(ui::Axis::Vertical, kGarmentCell, Vec2(kGap + 4), 3, {6, 6});
  menu.Container->get<ui::Grid>()->align = ui::kTopLeft;
  menu.ButtonPrefab =
      templateOf([](ui::Node parent) -> SceneObject& { return shopButton(parent, "Garment", "", 23).object(); });
  return menu;
}

}  // namespace

void fillPresets(ui::Node area, Manager& manager, const std::vector<ui::SpritePtr>& portraits, bool firstVisit) {
  // Two rows of 290 and a gap of 16 take 596 of the 600 in height, so three columns give room for
  // six presets.
  const ui::Node grid = area.grid("Presets", {205, 290}, Vec2(kGap + 4), 3).edge(ui::kTop, 600);
  const char* note = firstVisit ? "Your first driver is free." : "Drag the driver to turn them round.";
  theme::label(area, "Note", note, theme::kSmallSize, theme::kMutedText).edge(ui::kBottom, 70);
  // Stays null on the first visit, and the loop then leaves out the prices and the lock check.
  const Ref<CustomizationButtonReferences> shop =
      firstVisit ? nullptr : &area.object().add<CustomizationButtonReferences>();
  for (int preset = 0; preset < std::ssize(kPresetNames); ++preset) {
    const ui::Node button = shopButton(grid, std::string(kPresetNames[preset]), kPresetLabels[preset], 32);
    // The portraits must follow the order of the preset names, with at least one for each, as the
    // index is not checked.
    button.get<ClothingItem>().showIcon(portraits[preset]);
    bindPresetButton(button, manager, preset, firstVisit);
    if (firstVisit && preset == 0) manager.DefaultPreset = button;
    if (!shop) continue;
    button.onClick(shop, &CustomizationButtonReferences::CheckifPresetLocked, preset);
    // The three lists grow together, so the preset number given to the lock check is also the
    // index into each of them.
    shop->Buttons.push_back(button);
    shop->Cost.push_back(kPresetPrice);
    shop->PresetNames.emplace_back(kPresetNames[preset]);
  }
}

void fillFace(ui::Node area, Manager& /*manager*/) {
  const ui::Node tabs = area.row("FaceTabs", 8).edge(ui::kTop, kSubTabHeight);
  // The pages begin 22 below the tabs, which is 90 from the top of the area.
  const ui::Node pages = area.child("FacePages").stretch({0, 0}, {1, 1}, {}, {0, -kSubTabHeight - 22});
  auto& switcher = tabs.object().add<Tab_Manager>();
  switcher.TabParent = pages;
  switcher.TabColorActive = {theme::kAccent, theme::kAccentDeep};
  switcher.TabColorInactive = {rgb(0x453f37), theme::kRim};
  const std::pair<const char*, void (*)(ui::Node)> parts[] = {
      {"Shape", fillShape}, {"Eyes", fillEyes}, {"Brows", fillBrows}, {"Mouth", fillMouth}};
  // A tab and its page are added in the same pass, so the two rows of children stay in the same
  // order. The pages start hidden, and the eyes page, which holds the tall pad, is spaced a little
  // tighter.
  for (const auto& [name, fill] : parts) {
    const ui::Node tab =
        theme::pressable(tabs.panel(std::string(name) + "Tab", kWhite, kInfinity).size({156, kSubTabHeight}));
    theme::heading(tab, "Caption", name, 30).singleLine();
    fill(pages.column(std::string(name) + "Page", fill == fillEyes ? 20 : 24, ui::kTop).hidden());
  }
}

void fillBody(ui::Node area, Manager& /*manager*/) {
  const ui::Node column = area.column("Controls", 20, ui::kTop);
  theme::label(column, "SkinLabel", "Skin tone", 30).size({kPageSize.x, 40}).align(ui::kLeft);
  Option_Grid_Picker& skin =
      pad(column, "SkinPad", {kPageSize.x, 190}, Resources::load<Texture>(skin_maps::kSkinTones));
  // This pad shows the skin tone map and sets a colour, where the eye pad moves shapes.
  skin.CustomizationType = Option_Grid_Picker::Type::Color;
  skin.ColorProperty = {"_SkinColor"};
  // Both ranges take in 1, but not at their middle: the height can go down by 0.07 and up by 0.05.
  scalarSlider(column, "Height", "Height", 0.93f, 1.05f);
  scalarSlider(column, "Width", "Width", 0.92f, 1.1f);
  shapeSlider(column, "Muscle", "Body_Muscle");
  shapeSlider(column, "Weight", "Body_Heavy");
  shapeSlider(column, "Slimness", "Body_Slim");
}

void fillHair(ui::Node area, Manager& manager) { fillHairSlot(area, manager, kScalpSlot); }

void fillBeard(ui::Node area, Manager& manager) { fillHairSlot(area, manager, kBeardSlot); }

void fillClothes(ui::Node area, Manager& /*manager*/) {
  // The list starts 14 below the arrows, and its padding of 6 brings the cells to the full 20. C++
  // does not fix which argument is evaluated first, so the arrows and the list may be created in
  // either order, which does no harm as they do not overlap.
  addArrows(area.child("Slots").edge(ui::kTop, kRowHeight), addGarmentMenu(area, kRowHeight + 20), "Slot");
}

void fillUniforms(ui::Node area, Manager& /*manager*/) {
  // There are no slot arrows here, so the list needs no room above it.
  addGarmentMenu(area, 0);
  area.object().add<CustomizationButtonReferences>().UniformPanel = true;
}

ui::Node addLooksWindow(ui::Node parent, Manager& manager) {
  constexpr float kWidth = 330;
  constexpr float kBarHeight = 76;
  // Clipping hides the field and the buttons while the window is folded, since the field starts 88
  // down and the bar is 76 high. Opened to 286, the window ends 24 below the buttons, which reach
  // down to 262.
  const ui::Node window = parent.image("LooksWindow", theme::cardSprite()).touchable().clipped();
  window.at(ui::kTopLeft, {theme::kMargin, -170}, {kWidth, kBarHeight});
  auto& folding = window.object().add<ExpandableWindow>(kBarHeight, 286);
  const ui::Node bar =
      window.child("LooksHandle").edge(ui::kTop, kBarHeight).touchable().with<DragHandle>(window.object());
  // The right inset of 80 keeps the title clear of the fold button, which takes up 70 from that
  // edge.
  theme::heading(bar, "Title", "My looks", 30).stretch({0, 0}, {1, 1}, {24, 0}, {-80, 0}).align(ui::kLeft).singleLine();
  theme::iconButton(window, "LooksFold", theme::Icon::ChevronDown)
      .at(ui::kTopRight, {-10, -9}, {60, 58})
      .onClick(folding, &ExpandableWindow::setExpandedState);

  const ui::Node field = theme::textField(window, "LookName", "Name").at(ui::kTop, {0, -88}, {kWidth - 36, 76});
  auto& name = field.object().add<CC_InputField>();
  // The name is bound ahead of the action, so that a look is kept or worn under what the field
  // says. Buttons 140 wide at −77 and 77 span 294 together, the same as the field.
  const auto addAction = [&](const char* objectName, const char* caption, float x, void (CC_UI_Util::*action)()) {
    const ui::Node button = theme::button(window, objectName, caption).at(ui::kTop, {x, -182}, {140, 80});
    button.onClick(name, &CC_InputField::applyName).onClick(manager.ccUIUtil, action);
    return button;
  };
  addAction("KeepLook", "Keep", -77, &CC_UI_Util::saveCharacter)
      .onClick(window.object().add<UISound>(), &UISound::playUISound, 1);
  // Wearing a look also withdraws the manager's offer, which keeping one does not.
  addAction("WearLook", "Wear", 77, &CC_UI_Util::loadCharacter).onClick(manager, &Manager::withdrawOffer);
  return window;
}

}  // namespace lumbreck::customizer_pages
