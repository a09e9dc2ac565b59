// The garage: the train's name, its colours, the arrows and the button that buys or selects it.
#include <fmt/core.h>

#include "content/models/trains/livery.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/paint/painter.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/garage/alpine_train_selection_transition.h"
#include "game/frontend/garage/train_customization.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::kMargin;
using theme::Style;
using Transition = AlpineTrainSelectionTransition;

constexpr int kColorPrice = 500;
constexpr float kBarHeight = 190;
constexpr float kActionWidth = 420;
constexpr float kSwatchSize = 96;

struct Plate {
  const char* name;
  const char* note;
};

// Entry i names the train menu.Trains[i]. A plate too many does not compile, and one too few
// leaves null texts at the end, so a new train kind needs its plate here, in the same order.
constexpr std::array<Plate, kTrainKinds.size()> kPlates{{{"City Commuter", "Electric multiple unit"},
                                                         {"Prairie Diesel", "Streamlined locomotive"},
                                                         {"Old Faithful", "Steam locomotive"},
                                                         {"Intercity Express", "High-speed train"},
                                                         {"Iron Hauler", "Heavy freight diesel"},
                                                         {"Silver Arrow", "Bullet train"}}};

// The plates lie on top of one another in the same place, and each is paired with its train
// through Followers, so nothing here switches them by hand. menu.Trains must already hold an
// object for each plate.
void addNamePlates(ui::Node panel, const Menu& menu) {
  const ui::Node card = theme::card(panel, "NameCard").at(ui::kBottomLeft, Vec2(kMargin), {560, kBarHeight});
  auto& followers = card.object().add<Followers>();
  const ui::Node dots = card.row("Dots", 12, ui::kLeft).at(ui::kBottomLeft, {kMargin, 26}, {400, 10});
  for (std::size_t train = 0; train < kPlates.size(); ++train) {
    const ui::Node plate = card.child("Plate").inset({kMargin, 20});
    theme::heading(plate, "Name", kPlates[train].name, 54).singleLine().align(ui::kLeft).edge(ui::kTop, 70);
    theme::label(plate, "Note", kPlates[train].note, 32, theme::kMutedText).align(ui::kLeft).edge(ui::kTop, 46, 70);
    followers.add(menu.Trains[train], plate);
    // Just the lit part is paired with the train, and the dot under it is not. Six dots of 44 with
    // gaps of 12 take 324 of the row's 400.
    followers.add(menu.Trains[train], dots.panel("Dot", theme::kRim, 5).size({44, 10}).panel("Lit", theme::kAccent, 5));
  }
}

// The outer lists run in the order of kTrainKinds and the inner ones by livery index, the same
// number that a swatch passes to SetColor. The trim holds colours only, and its texture list stays
// empty.
void stockLiveries(TrainCustomization& colors) {
  for (const TrainKind kind : kTrainKinds) {
    TrainCustomization::traintexture body;
    TrainCustomization::traintexture trim;
    for (int index = 0; index < kLiveryCount; ++index) {
      const Livery& livery = liveryOf(kind, index);
      body.traintex.push_back(liveryTexture(kind, index));
      body.ImgColors.push_back(livery.body);
      // A band in the body's own colour would not show on a swatch, so the stripe takes its place:
      // a red body with a red band and a white stripe gives red and white.
      trim.ImgColors.push_back(livery.band == livery.body ? livery.stripe : livery.band);
    }
    colors.trainmatt.push_back(trainMaterial(kind));
    colors.traintextureAray.push_back(body);
    colors.SpritesArry.push_back(body);
    colors.SpritesArry2.push_back(trim);
  }
  // An engine and its coaches wear one material.
  colors.cariagesmatt = colors.trainmatt;
  // Assigned after the loop, once the list has an entry for each train kind.
  colors.carriagestextureAray = colors.traintextureAray;
}

// The box is 140 long on a canvas of 100, so its ends still reach past the circle after the turn
// of 30 degrees, and the circle then trims them to the swatch's round edge.
ui::SpritePtr paintSwatchBand() {
  ui::Painter painter({100, 100}, 2);
  const ui::Shape band = ui::Shape::box({-20, 14}, {120, 40}).rotated(30, {50, 50});
  return painter.fill(band & ui::Shape::circle({50, 50}, 50), kWhite).sprite();
}

// Each pass adds one entry to the outlines, bodies, bands and padlocks, so index i means the same
// livery in these lists as in stockLiveries.
void addSwatches(ui::Node card, TrainCustomization& colors, Transition& transition) {
  const ui::Node row = card.row("Swatches", 26).edge(ui::kBottom, kSwatchSize, 28);
  const ui::SpritePtr band = paintSwatchBand();
  for (int color = 0; color < kLiveryCount; ++color) {
    const ui::Node swatch = theme::pressable(row.child(fmt::format("Color{}", color)).size(Vec2(kSwatchSize)));
    transition.navigationButtons.push_back(swatch.onClick(colors, &TrainCustomization::SetColor, color));
    // The layers go in from back to front. An inset below zero makes a layer larger: the outline
    // is 114 wide, the rim 102 and the body 96, which leaves a gold ring 6 wide.
    colors.fullbtncolor.push_back(swatch.panel("Outline", theme::kGold, kSwatchSize).inset(Vec2(-9)));
    swatch.panel("Rim", theme::kRim, kSwatchSize).inset(Vec2(-3));
    colors.colorBtns1.push_back(swatch.panel("Body", kWhite, kSwatchSize));
    colors.colorBtns2.push_back(swatch.image("Band", band));
    const ui::Node padlock = swatch.image("Padlock", theme::discSprite()).at(ui::kBottomRight, {10, -8}, {44, 44});
    padlock.icon("Picture", theme::icon(Icon::Lock), theme::kGold).inset({10, 10});
    colors.padlocks.push_back(padlock);
  }
}

// The button must have a child named Caption that carries a text.
Ref<ui::Text> captionOf(ui::Node button) { return button.object().findChild("Caption")->get<ui::Text>(); }

// The component sits on an object of its own and not on the panel, which starts hidden.
TrainCustomization& addColorPanel(ui::Node panel, Menu& menu, Transition& transition) {
  auto& colors = SceneObject::create("Paint Shop").add<TrainCustomization>();
  colors.colorprice = kColorPrice;
  stockLiveries(colors);
  const ui::Node card = theme::card(panel, "ColorPanel").at(ui::kBottom, {70, kMargin}, {790, kBarHeight});
  menu.colorpanel = card;
  theme::label(card, "Label", "Livery", theme::kSmallSize, theme::kMutedText).bold().edge(ui::kTop, 40, 10);
  addSwatches(card, colors, transition);

  // The row lies above the card: it starts 110 up and is 92 high, which leaves a gap of 18.
  const ui::Node offers = card.row("Offers", 20).edge(ui::kTop, 92, -110);
  const ui::Node buy = theme::button(offers, "BuyColorBtn", "", Style::Confirm, Icon::Coin).size({260, 92});
  const ui::Node video = theme::button(offers, "ColorVideoBtn", "Free", Style::Reward, Icon::Video).size({260, 92});
  colors.buycolorOncoinsBtn = buy.onClick(colors, &TrainCustomization::UnlockcolorOncoins);
  colors.rewardbtn = video.onClick(colors, &TrainCustomization::Unlockcolor);
  colors.colorpricetxt = captionOf(buy);
  transition.navigationButtons.insert(transition.navigationButtons.end(), {buy, video});
  return colors;
}

// One button serves for selecting and for buying, so the menu is handed both backgrounds, the
// caption and the price text to change its look.
ui::Node addSelectButton(ui::Node panel, Menu& menu) {
  const ui::Node select = theme::button(panel, "SelectBtn", "Select", Style::Primary);
  select.at(ui::kBottomRight, {-kMargin, kMargin}, {kActionWidth, 140}).onClick(menu, &Menu::SelectTrain_Click);
  menu.selectBtn = select;
  menu.selectbtnsprite = theme::buttonSprite(Style::Primary);
  menu.Buybtnsprite = theme::buttonSprite(Style::Confirm);
  menu.SelectBtnText = captionOf(select);
  menu.SelectBtnText->style.size = theme::kTitleSize;
  menu.PriceText = theme::heading(select, "Price", "", theme::kTitleSize).at({44, 3}, {230, 90});
  const ui::Node coin = select.icon("Coin", theme::icon(Icon::Coin)).at({-104, 3}, {76, 76});
  // Pairs the coin with the free unlock button, so addTrainVideoButton must have set
  // menu.trainrewardbtn before this runs.
  select.object().add<Followers>().add(menu.trainrewardbtn, coin);
  return select;
}

ui::Node addTrainVideoButton(ui::Node panel, Menu& menu) {
  const ui::Node video = theme::button(panel, "TrainVideoBtn", "Unlock free", Style::Reward, Icon::Video);
  // The select button starts at the same margin and is 140 high, so 158 leaves 18 between the two.
  video.at(ui::kBottomRight, {-kMargin, kMargin + 158}, {kActionWidth, 100});
  menu.trainrewardbtn = video.onClick(menu, &Menu::RewardUnlockTrain_click);
  const ui::Node badge = video.image("Badge", theme::discSprite()).at(ui::kTopRight, {12, 18}, {54, 54});
  menu.rewardvideoNumtxt = theme::heading(badge, "Number", "", 30);
  return video;
}

// Any side other than kLeft counts as the right. The offset must point into the panel, so it is
// positive from the left edge and negative from the right.
ui::Node addArrow(ui::Node panel, std::string name, Icon icon, Vec2 side) {
  const float inward = side == ui::kLeft ? kMargin : -kMargin;
  return theme::iconButton(panel, std::move(name), icon).at(side, {inward, 30}, {116, 150});
}

}  // namespace

// The arrows call the transition, and the menu listens to the transition's two selection events
// and not to the clicks, so the transition decides when the train changes.
void addGarage(const Parts& parts, Transition& transition) {
  Menu& menu = parts.menu;
  const ui::Node panel = parts.screen.child("TrainSelectionPanel").hidden();
  menu.TrainSelectionPanel = panel;
  // The shades are added first so that the cards and buttons lie over them.
  addEdgeShade(panel, ui::kTop, 280, 0.5f);
  addEdgeShade(panel, ui::kBottom, 320, 0.5f);
  addNamePlates(panel, menu);
  TrainCustomization& colors = addColorPanel(panel, menu, transition);

  const ui::Node back = addHeader(panel, "Garage").onClick(menu, &Menu::SelectTrainBack_Click);
  const ui::Node video = addTrainVideoButton(panel, menu);
  const ui::Node select = addSelectButton(panel, menu);
  const ui::Node previous = addArrow(panel, "PreviousTrainBtn", Icon::ChevronLeft, ui::kLeft);
  const ui::Node next = addArrow(panel, "NextTrainBtn", Icon::ChevronRight, ui::kRight);
  previous.onClick(transition, &Transition::Previous);
  next.onClick(transition, &Transition::Next);
  // With the swatches and the two colour offers, the list now holds the panel's buttons except the
  // back button. A new button has to be added to it by hand.
  transition.navigationButtons.insert(transition.navigationButtons.end(), {video, select, previous, next});
  transition.previousSelection.subscribe(menu, &Menu::SelectBack_Click);
  transition.nextSelection.subscribe(menu, &Menu::SelectNext_Click);
  // A colour that is only being previewed ends with the train, and does not leave the garage.
  for (Event<>* leaving : {&transition.previousSelection, &transition.nextSelection, &back.get<ui::Button>().onClick,
                           &select.get<ui::Button>().onClick}) {
    // On select and back this is a second handler for the same click, subscribed after the menu's
    // own. For the arrows it hangs on the transition's events.
    leaving->subscribe(colors, &TrainCustomization::SetBtnsprite);
  }

  const ui::Node refusal = theme::notice(panel, "NotEnoughCash", "Not enough coins", Icon::Coin)
                               .at(ui::kBottom, {70, kMargin + 14}, {520, 112});
  menu.NotEnoughCashObj = refusal.with<NotEnughMsg>();
  // The sound belongs to the notice and plays when the notice is switched on, so whoever shows it
  // needs no sound call.
  sounds::addSource(refusal.object(), sounds::kDenied).playOnEnable = true;
}

}  // namespace lumbreck::menu_scene
