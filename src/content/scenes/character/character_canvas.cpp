/*
 * Builds the interface of the driver customizer: the first choice of a driver, the tabbed
 * wardrobe, the buying dialogs, the gift shop, the walking controls and the fade. One short-lived
 * builder creates the controls, wires their presses to the manager and leaves handles to them in
 * its fields, so that the manager can show, hide and fill them later. The steps depend on each
 * other: the wardrobe comes first, since the first visit, the buy dialog and the gift shop hook
 * onto things it made. Handlers outlive the builder, so they hold the manager and not the builder.
 */
#include "content/scenes/character/character_canvas.h"

#include "content/scenes/character/character_stage.h"
#include "content/scenes/character/customizer_pages.h"
#include "content/scenes/character/customizer_widgets.h"
#include "content/scenes/character/tab_icons.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/paint/painter.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/shop/new_manager.h"
#include "game/customizer/shop/shop_buttons.h"
#include "game/customizer/walk/third_person.h"
#include "game/customizer/walk/walk_input.h"
#include "game/theme/motion.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

using customizer_widgets::kOfferedPictureSize;
using customizer_widgets::kPageSize;
using theme::Icon;
using theme::kMargin;
using theme::Style;
using Manager = characterCustomizationManager;

constexpr float kCardPadding = 26;
constexpr float kTitleHeight = 76;
constexpr Vec2 kCardSize{kPageSize.x + 2 * kCardPadding, kPageSize.y + kTitleHeight + kCardPadding};
/// From the middle of the screen's right edge.
constexpr Vec2 kCardPosition{-kMargin, 14};
constexpr Vec2 kTabSize{132, 106};
// The centre line of the action buttons, measured from the middle of the right edge like the
// card's position. As the card is raised by 14, the line runs 70 below its lower edge.
constexpr float kActionsY = -kCardSize.y / 2 - 56;
constexpr int kLongestName = 20;
constexpr float kFadeSeconds = 0.9f;
constexpr float kNoticeSeconds = 1.6f;
constexpr float kBuyButtonWidth = 232;

struct Tab {
  const char* name;
  CameraShot shot;
  /// The first tab's page is filled apart.
  void (*fill)(ui::Node, Manager&);
};

// A row's position is the tab's number: it is cast to `CustomizerTab` for the icon, passed to the
// manager on a press, and is the index in the manager's lists of icons and pages. Reordering the
// rows means reordering that enum too.
constexpr Tab kTabs[] = {{"Driver", kWholeFigure, nullptr},
                         {"Face", kFaceShot, customizer_pages::fillFace},
                         {"Body", kWholeFigure, customizer_pages::fillBody},
                         {"Hair", kHeadShot, customizer_pages::fillHair},
                         {"Clothes", kWholeFigure, customizer_pages::fillClothes},
                         {"Uniform", kWholeFigure, customizer_pages::fillUniforms},
                         {"Beard", kFaceShot, customizer_pages::fillBeard}};
constexpr int kTabWithLooks = static_cast<int>(CustomizerTab::Body);

/// Quietens the scenery that shows between the controls. It runs on past the safe area, to the screen's edges.
void addShade(ui::Node panel) {
  constexpr float kOverhang = 300;
  const Color shade = theme::kScrim.withAlpha(0.72f);
  const ui::SpritePtr fade =
      ui::Painter({64, 1}).fill(ui::Paint::linear({}, shade.withAlpha(0), {18, 0}, shade)).sprite();
  // Of this width 300 lies beyond the right edge, so inside the safe area the shade is 380 wider
  // than the card.
  panel.image("Shade", fade).edge(ui::kRight, kCardSize.x + 380 + kOverhang, -kOverhang, -kOverhang);
}

/// Returns the room under its title.
ui::Node addCard(ui::Node parent, const std::string& title) {
  const ui::Node card = theme::card(parent, "Card").at(ui::kRight, kCardPosition, kCardSize);
  theme::heading(card, "Title", title).edge(ui::kTop, kTitleHeight - 16, 8, kCardPadding).align(ui::kLeft).singleLine();
  return card.child("Area").at(ui::kBottom, {0, kCardPadding}, kPageSize);
}

ui::Node placeAction(ui::Node button, float width, float fromRight = 0) {
  return button.at(ui::kRight, {-kMargin - fromRight, kActionsY}, {width, theme::kButtonSize.y});
}

ui::Node addTabButton(ui::Node rail, int tab, bool selected) {
  const std::string name = kTabs[tab].name;
  const ui::Node button =
      rail.image(name + (selected ? "Selected" : "Tab"), theme::buttonSprite(selected ? Style::Primary : Style::Plain));
  button.size(kTabSize)
      .touchable()
      .icon("Icon", tabIcon(static_cast<CustomizerTab>(tab)))
      .at(ui::kTop, {0, -10}, {54, 54});
  theme::label(button, "Caption", name, 23).bold().edge(ui::kBottom, 30, 11, 6).singleLine();
  return button;
}

/// Fades a whole button, picture and caption too, while it does not answer.
class DimmedWhileOff final : public Component {
 public:
  void onAfterFrame() override {
    // Set anew each frame, so it follows the button no matter what switches it. The object must
    // have a Button; the Group is added if it is missing.
    object().getOrAdd<ui::Group>().alpha = object().get<ui::Button>()->interactable ? 1 : 0.45f;
  }
};

class CanvasBuilder {
 public:
  // The portraits are kept by reference, so the vector must last until `build` returns. The gift
  // shop reads the first six of them.
  CanvasBuilder(Manager& manager, const std::vector<ui::SpritePtr>& portraits)
      : manager_(manager), portraits_(portraits) {}

  void build() {
    manager_.ccUIUtil = canvas_.object().add<CC_UI_Util>();
    manager_.maleCharacter->UI = manager_.FemaleCharacter->UI = canvas_;
    // This must come before the steps below. It sets `CharacterCustomizationPanel`, which the
    // first visit's button shows, `PurchaseBtn`, which opens the buy dialog, and the button and
    // price display that the gift shop uses.
    addCustomizer();
    addFirstVisit();
    addWalkControls();
    manager_.BacktoMainMenu = theme::iconButton(safe_, "BackBtn", Icon::Back)
                                  .at(ui::kTopLeft, {kMargin, -kMargin}, theme::kIconButtonSize)
                                  .onClick(manager_, &Manager::LoadMainMenu, std::string("backtomenu"));
    addBuyDialog();
    addGiftShop();
    addResultDialogs();
    addFade();
  }

 private:
  void addFirstVisit() {
    const ui::Node panel = safe_.child("FirstTimePanel").hidden();
    manager_.FirstTimePanel = panel;
    addShade(panel);
    customizer_pages::fillPresets(addCard(panel, "Choose your driver"), manager_, portraits_, true);
    placeAction(theme::button(panel, "ChooseBtn", "Choose", Style::Primary, Icon::Check), kCardSize.x)
        .onClick(manager_, &Manager::SaveCharacter)
        .onClick(manager_, &Manager::playSound, 0)
        .onClick(panel.object(), &SceneObject::setActive, false)
        .onClick(manager_.CharacterCustomizationPanel, &SceneObject::setActive, true)
        .onClick(manager_, &Manager::FirstTimeActivePanels);
  }

  void addCustomizer() {
    const ui::Node panel = safe_.child("CharacterCustomizationPanel").hidden();
    manager_.CharacterCustomizationPanel = panel;
    addShade(panel);
    // Seven buttons of 106 with six gaps of 8 take up 790 of the rail's height. The rail stands 14
    // to the left of the card.
    const ui::Node rail = panel.column("Tabs", 8, ui::kTop)
                              .at(ui::kRight, kCardPosition - Vec2(kCardSize.x + 14, 0), {kTabSize.x, kCardSize.y});
    const ui::Node coins = theme::coinPill(panel, "Coins");
    coins.at(ui::kTopRight, {-kMargin, -30}, coins.box().size);
    manager_.Coins_Text = coins.object().findChild("Amount")->get<ui::Text>();
    addNameField(panel);
    addActions(panel);
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) addTab(panel, rail, tab);
  }

  // Each tab gets a plain button that can be pressed, a highlighted twin without handlers, and a
  // page. All three enter the manager's lists at the same index, which is also the number passed
  // on a press. At the start the first tab shows its twin and its page, the others their plain
  // buttons.
  void addTab(ui::Node panel, ui::Node rail, int tab) {
    const ui::Node button = theme::pressable(addTabButton(rail, tab, false)).with<DimmedWhileOff>();
    button.onClick(manager_, &Manager::EnableDisableCustomizationsButtons, tab);
    button.onClick(manager_, &Manager::moveCamera, static_cast<int>(kTabs[tab].shot));
    const ui::Node selected = addTabButton(rail, tab, true);
    const ui::Node page = panel.child(std::string(kTabs[tab].name) + "Page");
    const ui::Node area = addCard(page, kTabs[tab].name);
    // The driver page also needs the portraits, for which `fill` has no parameter.
    if (kTabs[tab].fill) {
      kTabs[tab].fill(area, manager_);
    } else {
      customizer_pages::fillPresets(area, manager_, portraits_, false);
    }
    if (tab == kTabWithLooks) customizer_pages::addLooksWindow(page, manager_);
    if (tab == 0) {
      // The lookup relies on `addCard` naming its card "Card". The price component that
      // `fillPresets` puts on the area is kept too, so that taking a driver from the gift shop can
      // refresh the prices on this page.
      giftShopButton_ = addGiftShopButton(*page.object().findChild("Card"));
      presetPrices_ = area.object().get<CustomizationButtonReferences>();
    }
    button.object().setActive(tab != 0);
    selected.object().setActive(tab == 0);
    page.object().setActive(tab == 0);
    manager_.CustomizationIcon.push_back(button);
    manager_.CustomizationIconS.push_back(selected);
    manager_.CustomizationPanels.push_back(page);
  }

  void addNameField(ui::Node panel) {
    // The plate begins 310 in from the card's right edge and is 310 narrower than the card, so the
    // left edges of the two line up and the coins have the room to its right.
    const ui::Node plate =
        panel.image("NamePlate", theme::cardSprite()).at(ui::kTopRight, {-kMargin - 310, -30}, {kCardSize.x - 310, 76});

    manager_.characterUserName =
        theme::textField(plate, "UserName", "Your name").stretch({0, 0}, {1, 1}, {8, 8}, {-8, -8});
    manager_.characterUserName->maxCharacters = kLongestName;
    manager_.characterUserName->label->translates = false;
  }

  void addActions(ui::Node panel) {
    constexpr float kMainWidth = 430;
    const ui::Node saved = theme::notice(panel, "SavedNotice", "Saved", Icon::Check, theme::kGood);
    saved.at(ui::kRight, {-kMargin - kCardSize.x - 14, kActionsY}, {280, theme::kButtonSize.y});
    // The clip's one event comes after 1.6 seconds and switches the notice off, so the save button
    // only has to switch it on.
    saved.with<Animator>(
        playing(AnimationClip("Stay").at(kNoticeSeconds, [](SceneObject& notice) { notice.setActive(false); })));
    // Save and the main button together span the card: the main one takes 430 at the right, then
    // comes a gap of 16, and Save gets the rest.
    manager_.SaveBtn =
        placeAction(theme::button(panel, "SaveBtn", "Save"), kCardSize.x - kMainWidth - 16, kMainWidth + 16)
            .onClick(manager_, &Manager::SaveCharacter)
            .onClick(saved.object(), &SceneObject::setActive, true);
    manager_.continuebtn =
        placeAction(theme::button(panel, "ContinueBtn", "To the train", Style::Primary, Icon::Train), kMainWidth)
            .onClick(manager_, &Manager::SaveCharacter)
            .onClick(manager_, &Manager::Continue);
    // This has the same width and place as the button to the train, so only one of the two should
    // show at a time. It starts hidden.
    manager_.PurchaseBtn =
        placeAction(theme::button(panel, "PurchaseBtn", "Unlock", Style::Confirm, Icon::Lock), kMainWidth)
            .pivot(ui::kCenter)
            .with<theme::PopIn>()
            .hidden();
  }

  /// Shows what is on offer in the upper part of a dialog.
  void addOfferedItem(ui::Node body) {
    // The picture has no sprite and the label no text until the manager fills them. Both lists
    // grow together, so one index stands for one dialog: 0 for the buy dialog, 1 for the success
    // dialog, in the order `build` adds them.
    const ui::Node picture =
        body.image("ItemIcon", nullptr).at(ui::kTop, {0, -6}, Vec2(kOfferedPictureSize)).rounded(24);
    manager_.SelectedItemIcon.push_back(picture);
    manager_.SelectedItemLabels.push_back(
        theme::heading(body, "ItemLabel", "", 38).edge(ui::kTop, 60, 268).singleLine());
  }

  void addBuyDialog() {
    const theme::Dialog dialog = theme::dialog(canvas_, "BuyConfirmation", "Unlock this?", {820, 690});
    manager_.BuyConfirmation = dialog.root;
    addOfferedItem(dialog.body);
    theme::closeButton(dialog.card).onClick(dialog.root.object(), &SceneObject::setActive, false);
    // Three buttons of 232 with two gaps of 24 come to 744, within the dialog's 820.
    const ui::Node row = dialog.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
    const Vec2 buttonSize{kBuyButtonWidth, theme::kButtonSize.y};
    const ui::Node pay = theme::button(row, "BuyWithCoins", "", Style::Confirm, Icon::Coin).size(buttonSize);
    pay.onClick(manager_, &Manager::unlockcharacter_coins);
    theme::button(row, "BuyWithVideo", "Watch ad", Style::Reward, Icon::Video)
        .size(buttonSize)
        .onClick(manager_, &Manager::unlockcharacter_Rward);
    // The gift coins of the character shop pay too, for anything on offer.
    theme::button(row, "BuyWithGift", "Gift coins", Style::Plain, Icon::GoldStar)
        .size(buttonSize)
        .onClick(manager_, [&manager = manager_] {
          // The item is unlocked only if the deduction succeeds. `NotEnoughCoins` is read through
          // the manager at the press, because that dialog is not built until after this one.
          if (manager.DeductCoins()) {
            manager.purchaseitem();
          } else {
            manager.NotEnoughCoins->setActive(true);
          }
        });
    const ui::Node left = dialog.body.row("GiftCoins", 10).edge(ui::kBottom, 44, theme::kButtonSize.y + 10);
    theme::label(left, "Label", "Gift coins left:", theme::kSmallSize, theme::kMutedText).size({260, 44});
    theme::label(left, "Amount", "", theme::kSmallSize, theme::kGold)
        .size({140, 44})
        .align(ui::kLeft)
        .with<GetCoins>()
        .get<ui::Text>()
        .translates = false;
    // The pay button is made without a caption and gets its price each time the dialog is opened,
    // from the manager's `Cost` at that moment. The handler holds its own copy of this handle,
    // since the function has long returned by then.
    const Ref<ui::Text> price = pay.object().findChild("Caption")->get<ui::Text>();
    ui::Node(*manager_.PurchaseBtn).onClick(manager_, [&manager = manager_, price] {
      price->text = std::to_string(manager.Cost);
      manager.BuyConfirmation->setActive(true);
    });
  }

  static ui::Node addGiftShopButton(ui::Node card) {
    return theme::button(card, "GiftShopBtn", "Gift shop", Style::Plain, Icon::GoldStar)
        .at(ui::kTopRight, {-kCardPadding, -14}, {250, 60});
  }

  /// A shop of its own: any driver for the same price, paid from the coins it gives away.
  void addGiftShop() {
    const theme::Dialog dialog = theme::dialog(canvas_, "GiftShop", "Gift shop", {1040, 700});
    ui::Node(*giftShopButton_).onClick(dialog.root.object(), &SceneObject::setActive, true);
    auto& shop = dialog.root.object().add<NewManager>();
    theme::closeButton(dialog.card)
        .onClick(shop, &NewManager::SaveCharacterStates)
        .onClick(dialog.root.object(), &SceneObject::setActive, false);
    shop.coinsText = theme::heading(dialog.body, "GiftCoins", "", 34, theme::kGold).edge(ui::kTop, 44);
    // Three columns of 300 with gaps of 24 are 948 wide, and two rows of 220 with a gap of 20 fill
    // the 460 given here.
    const ui::Node grid = dialog.body.grid("Drivers", {300, 220}, {24, 20}, 3).edge(ui::kBottom, 460);
    using Take = void (Manager::*)();
    // The position is the driver's number, shared with the labels, the portraits, the purchase
    // handler and the shop's panels, so they must all keep one order.
    constexpr std::array<Take, 6> kTakes{&Manager::First_Character, &Manager::Second_Character,
                                         &Manager::Third_Character, &Manager::Fourth_Character,
                                         &Manager::Fifth_Character, &Manager::Sixth_Character};
    for (int driver = 0; driver < std::ssize(kTakes); ++driver) {
      const std::string name = customizer_pages::kPresetLabels[driver];
      const ui::Node cell = theme::card(grid, name).size({300, 220});
      cell.image("Portrait", portraits_[driver]).at(ui::kTopLeft, {14, -14}, {120, 120}).rounded(16);
      theme::heading(cell, "Name", name, 32).at(ui::kTopRight, {-14, -40}, {146, 50}).singleLine();
      const Vec2 action{272, 62};
      // The price is read once, while the shop is built. The wardrobe button below has the same
      // place and size and starts hidden, so it takes over this spot when the shop shows it.
      theme::button(cell, "Buy" + name, std::to_string(shop.characterCost), Style::Confirm, Icon::Coin)
          .at(ui::kBottom, {0, 14}, action)
          .onClick(shop, &NewManager::OnPurchaseButtonClicked, driver);
      // Once bought, the driver can be taken into the wardrobe, where it no longer has a price.
      const ui::Node take = theme::button(cell, "Take" + name, "To wardrobe", Style::Primary, Icon::Check)
                                .at(ui::kBottom, {0, 14}, action)
                                .onClick(manager_, kTakes[driver])
                                .onClick(presetPrices_, &CustomizationButtonReferences::GenderSelectionPriceDisplay)
                                .hidden();
      shop.characterPanels.emplace_back(take);
    }
  }

  void addResultDialogs() {
    // Returns the button, so that a caller can add handlers after the one that closes the dialog,
    // as the success dialog does. The sound is a child of the dialog and is itself switched on, so
    // it goes live with the dialog.
    const auto addOk = [](const theme::Dialog& dialog, const char* name, sounds::Path sound) {
      sounds::addSoundObject(dialog.root.object(), "Sound", sound).setActive(true);
      return theme::button(dialog.body, name, "OK", Style::Primary)
          .at(ui::kBottom, {}, theme::kButtonSize)
          .onClick(dialog.root.object(), &SceneObject::setActive, false);
    };
    const theme::Dialog done = theme::dialog(canvas_, "PurchaseSuccessful", "Unlocked!", {700, 630});
    manager_.PurchaseSuccesssfullPanel = done.root;
    addOfferedItem(done.body);
    addOk(done, "PurchasedOk", sounds::kPurchase).onClick(manager_, &Manager::RefreshUIforLockedItems);

    const theme::Dialog poor = theme::dialog(canvas_, "NotEnoughCoins", "Not enough coins", {760, 420});
    manager_.NotEnoughCoins = poor.root;
    theme::label(poor.body, "Note", "Earn coins by driving, or watch an ad to unlock it.").edge(ui::kTop, 130);
    addOk(poor, "NotEnoughOk", sounds::kDenied);
  }

  void addWalkControls() {
    constexpr Vec2 kRoundButton{170, 170};
    const ui::Node walk = safe_.child("WalkControls").hidden().with<LookPanel>();
    // The manager's `joystick` is this whole layer and not just the stick, so showing it brings
    // the round buttons and the goal along.
    manager_.joystick = walk;
    auto& control = walk.object().add<GameControl>();
    control.controlMode = GameControl::ControlMode::touch;
    theme::joystick(walk, "Joystick", std::string(ThirdPersonUserControl::kSidewaysAxis),
                    std::string(ThirdPersonUserControl::kForwardAxis))
        .at(ui::kBottomLeft, {110, 110}, {320, 320});
    const auto addRound = [&](const char* caption, Icon icon, Vec2 position) {
      const ui::Node button = theme::pressable(
          walk.image(std::string(caption) + "Btn", theme::discSprite()).at(ui::kBottomRight, position, kRoundButton));
      button.icon("Icon", theme::icon(icon)).at({0, 20}, {66, 66});
      theme::label(button, "Caption", caption, theme::kSmallSize).bold().at({0, -36}, {130, 40}).singleLine();
      return button;
    };
    addRound("Jump", Icon::ArrowUp, {-90, 230}).onPress(control, &GameControl::Jumping);
    // Sprinting needs both ends of the touch, the press to start and the release to stop, whereas
    // a jump needs the press alone.
    addRound("Sprint", Icon::Next, {-280, 90})
        .onPress(control, &GameControl::Sprintdown)
        .onRelease(control, &GameControl::SprintdUp);
    theme::notice(walk, "Goal", "Walk to your train", Icon::Train)
        .at(ui::kTop, {0, -100}, {560, 100})
        .object()
        .setActive(true);
  }

  void addFade() {
    const auto setAlpha = [](SceneObject& fade, float alpha) { fade.get<ui::Image>()->color.a = alpha; };
    // The panel starts clear and hidden. The clip raises its alpha from 0 to 1 in 0.9 seconds
    // through `setAlpha`, and the manager holds the handle with which to show it.
    manager_.fade =
        canvas_.panel("Fade", kClear)
            .touchable()
            .hidden()
            .with<Animator>(playing(AnimationClip("Fade").drive("", "alpha", setAlpha, {{0, 0}, {kFadeSeconds, 1}})));
  }

  Manager& manager_;
  const std::vector<ui::SpritePtr>& portraits_;
  // `safe_` is made from `canvas_`, so the two must be declared in this order. The dialogs and the
  // fade hang from the canvas itself and are not held to the safe area.
  const ui::Node canvas_ = ui::canvas("CharacterCanvas");
  const ui::Node safe_ = canvas_.child("SafeArea").with<ui::SafeArea>();
  Ref<SceneObject> giftShopButton_;
  Ref<CustomizationButtonReferences> presetPrices_;
};

}  // namespace

void buildCharacterCanvas(Manager& manager, const std::vector<ui::SpritePtr>& portraits) {
  ui::addInputDispatcher();
  // The builder is gone at the end of this line. The controls and their handlers stay and refer to
  // the manager, which must therefore last as long as they can be pressed.
  CanvasBuilder(manager, portraits).build();
}

}  // namespace lumbreck
