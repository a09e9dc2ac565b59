// The menu's first panel, the settings and the quit dialog.
#include "content/art/key_art.h"
#include "content/scenes/common/service_widgets.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/ui/text.h"
#include "game/frontend/effects/language_switchers.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/services/service_settings.h"
#include "game/theme/click_sound.h"
#include "game/theme/motion.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::kMargin;
using theme::Style;

constexpr float kRowHeight = 128;
constexpr Vec2 kChoiceSize{230, 92};

// The heading is created empty, and the line goes to the typewriter together with the heading that
// it is to fill.
ui::Node addTypedLine(ui::Node parent, std::string name, std::string line) {
  const ui::Node text = theme::heading(parent, std::move(name), "", 38).singleLine().align(ui::kLeft);
  auto& typewriter = text.object().add<TypeWritter>();
  typewriter.ShowText = text;
  typewriter.output = std::move(line);
  return text;
}

void addLogo(ui::Node panel) {
  const ui::Node logo = panel.child("Logo").at(ui::kTopLeft, {kMargin + 14, -60}, {900, 170});
  logo.icon("Emblem", gameEmblem()).at(ui::kLeft, {}, {170, 170});
  const ui::Node name = theme::heading(logo, "Name", "LUMBRECK", 120).singleLine().align(ui::kLeft);
  // The game's name is the same in every language.
  name.at(ui::kTopLeft, {190, 8}, {710, 134}).object().get<ui::Text>()->translates = false;

  const ui::Node motto = logo.child("Motto").at(ui::kBottomLeft, {198, 0}, {700, 52});
  // The two lines lie in the same motto area, so only one may be seen at a time. `LanguageObjects`
  // gets both before `checkrepeat` is called, since a check made earlier would find one of them
  // unset.
  auto& languages = motto.object().add<LanguageObjects>();
  languages.English_Object = addTypedLine(motto, "English", "Your railway is waiting");
  languages.Chinese_Object = addTypedLine(motto, "Chinese", "你的铁路之旅，即刻启程");
  languages.checkrepeat();
}

/// Only those whose addresses are set.
void addLinks(ui::Node panel, Menu& menu) {
  const ServiceSettings& settings = ServiceSettings::current();
  const ui::Node column = panel.column("Links", 18, ui::kTopRight).at(ui::kTopRight, {-kMargin, -170}, {280, 640});
  // Builds a button only when its link exists, so an unset address leaves no dead button in the
  // column. The caption doubles as the object's name, and `open` is the menu method that the click
  // calls.
  const auto addLink = [&](bool exists, const std::string& caption, Icon icon, void (Menu::*open)()) {
    if (exists) theme::button(column, caption, caption, Style::Plain, icon).size({280, 72}).onClick(menu, open);
  };
  addPromotionButton(column);
  addLink(!settings.storePageOf(settings.firstPromotedGame).empty(), "New game", Icon::Star,
          &Menu::CrossAdButton_Click);
  addLink(!settings.developerPage.empty(), "More games", Icon::Grid, &Menu::MoreGames_Click);
  // The number in each test and the handler beside it are paired by hand. If one moves, the other
  // must move with it, or a button would appear because a different link is set.
  addLink(!settings.shareLinkOn(0).empty(), "Share", Icon::Share, &Menu::FBBtn_Click);
  addLink(!settings.shareLinkOn(1).empty(), "Recommend", Icon::Share, &Menu::g_plusBtn_Click);
  addLink(!settings.shareLinkOn(2).empty(), "Post", Icon::Share, &Menu::TwitterBtn_Click);
  menu.InternetMsg = theme::notice(panel, "InternetMsg", "No internet connection", Icon::Warning).with<NotEnughMsg>();
}

// Returns the row so that the caller can add its controls on the right. The caption has to be
// copied into the row's name before it is moved into the label.
ui::Node addSettingRow(ui::Node list, std::string caption, Icon icon) {
  const ui::Node row = theme::well(list, caption + "Row").size({900, kRowHeight});
  row.icon("Icon", theme::icon(icon), theme::kGold).at(ui::kLeft, {32, 0}, {60, 60});
  theme::heading(row, "Label", std::move(caption), 40).align(ui::kLeft).at(ui::kLeft, {120, 0}, {260, 70});
  return row;
}

/// The menu plays these buttons' click itself, once it knows whether sound is on.
ui::Node addChoice(ui::Node row, std::string name, std::string caption, Style style, float fromRight = 0) {
  const ui::Node button = theme::button(row, std::move(name), std::move(caption), style);
  button.get<theme::ClickSound>().setEnabled(false);
  // `fromRight` counts from the place of the rightmost button, which itself keeps 20 units from
  // the row's edge. With 246 the button's right edge lies 266 units in.
  return button.at(ui::kRight, {-20 - fromRight, 0}, kChoiceSize);
}

void addLanguageRow(ui::Node list, Menu& menu) {
  const ui::Node row = addSettingRow(list, "Language", Icon::Globe);
  // Captions stay untranslated because each language is named in its own script.
  const auto addLanguage = [&](std::string name, std::string caption, float fromRight, void (Menu::*choose)()) {
    const ui::Node button = addChoice(row, std::move(name), std::move(caption), Style::Plain, fromRight);
    button.onClick(menu, choose).object().findChild("Caption")->get<ui::Text>()->translates = false;
    const ui::Node mark = button.image("Chosen", theme::buttonSprite(Style::Primary));
    // First among the children, so that the highlight lies behind the caption.
    mark.object().setSiblingIndex(0);
    return std::pair{button, mark};
  };
  // Shifted by one button and a gap of 16, that is 246 units, so that it stands to the left of the
  // Chinese button.
  const auto [english, englishMark] = addLanguage("EnglishBtn", "English", kChoiceSize.x + 16, &Menu::EnglishLanguage);
  const auto [chinese, chineseMark] = addLanguage("ChineseBtn", "中文", 0, &Menu::ChineseLanguage);
  auto& marks = row.object().add<LanguageObjects>();
  marks.English_Object = englishMark;
  marks.Chinese_Object = chineseMark;
  marks.checkrepeat();
  // Added after the menu's own handler from `addLanguage`, because the marks can follow only a
  // choice that has been made.
  for (const ui::Node button : {english, chinese}) button.onClick(marks, &LanguageObjects::checkrepeat);
}

}  // namespace

void addMainPanel(const Parts& parts) {
  Menu& menu = parts.menu;
  const ui::Node panel = parts.screen.child("MenuPanel").hidden().alpha(1);
  // `addWorld` reads this reference later to show the passing trains together with the panel, so
  // it has to be set first.
  menu.MenuPanel = panel;
  auto& fade = panel.object().add<CanvasGroupAnimator>();
  fade.delay = 0;
  fade.duration = 0.35f;
  addEdgeShade(panel, ui::kTop, 360, 0.42f);
  addEdgeShade(panel, ui::kBottom, 320, 0.55f);
  addLogo(panel);

  const ui::Node play = theme::button(panel, "PlayBtn", "Play", Style::Primary, Icon::Play);
  // Centring the pivot lets the pulse grow evenly to all sides, not out of the corner to which the
  // button is anchored.
  play.at(ui::kBottomRight, {-56, 56}, {520, 168}).pivot(ui::kCenter).with<theme::Pulse>(0.02f);
  play.onClick(menu, &Menu::Play_Click).object().findChild("Caption")->get<ui::Text>()->style.size = 76;

  const ui::Node row = panel.row("Buttons", 20, ui::kLeft).at(ui::kBottomLeft, {56, 56}, {1100, 104});
  theme::iconButton(row, "QuitBtn", Icon::Power).onClick(menu, &Menu::quitpanel);
  theme::button(row, "SettingsBtn", "Settings", Style::Plain, Icon::Gear).onClick(menu, &Menu::Option_Click);
  theme::button(row, "CharacterBtn", "Character", Style::Plain, Icon::Person).onClick(menu, &Menu::loadcharselectScene);
  addLinks(panel, menu);
}

void addSettings(const Parts& parts) {
  Menu& menu = parts.menu;
  const ui::Node panel = parts.screen.child("SettingsPanel").hidden();
  menu.SettingsPanel = panel;
  addBackdrop(panel);
  addHeader(panel, "Settings").onClick(menu, &Menu::OptionBack_Click);
  // Four rows of 128 and three gaps of 18 make 566, plus a margin above and below. The 18 is
  // repeated as the column's spacing. Another row needs both counts raised, or the card stays too
  // short.
  const ui::Node card = theme::card(panel, "Card").at({0, -20}, {972, 4 * kRowHeight + 3 * 18 + 2 * kMargin});
  const ui::Node list = card.with<theme::PopIn>(0.94f).column("Rows", 18);

  const ui::Node sound = addSettingRow(list, "Sound", Icon::Sound);
  // Both buttons leave `fromRight` at 0 and so occupy the same place. The menu receives a
  // reference to each, and the vibration row below is built the same way.
  menu.SondONBtn = addChoice(sound, "SoundOnBtn", "On", Style::Confirm).onClick(menu, &Menu::SoundBtn_ClickYes);
  menu.SondOffBtn = addChoice(sound, "SoundOffBtn", "Off", Style::Locked).onClick(menu, &Menu::SoundBtn_ClickNO);
  const ui::Node vibration = addSettingRow(list, "Vibration", Icon::Vibration);
  menu.VibrationONBtn =
      addChoice(vibration, "VibrationOnBtn", "On", Style::Confirm).onClick(menu, &Menu::VibrationBtn_ClickYes);
  menu.VibrationOffBtn =
      addChoice(vibration, "VibrationOffBtn", "Off", Style::Locked).onClick(menu, &Menu::VibrationBtn_ClickNo);
  addLanguageRow(list, menu);
  // The dialog is built while the button is being wired, and the click switches it on directly,
  // without a method of the menu.
  theme::button(addSettingRow(list, "Privacy", Icon::Shield), "PrivacyBtn", "Review")
      .at(ui::kRight, {-20, 0}, kChoiceSize)
      .onClick(addPrivacyDialog(parts.dialogs).object(), &SceneObject::setActive, true);
}

void addQuitDialog(const Parts& parts) {
  const theme::Dialog quit = theme::dialog(parts.dialogs, "PanelQuit", "Quit the game?", {800, 420});
  parts.menu.PanelQuit = quit.root;
  addPromotionRow(quit.root);
  theme::label(quit.body, "Note", "Your progress is saved.").edge(ui::kTop, 110);
  const ui::Node row = quit.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
  theme::button(row, "StayBtn", "Stay").onClick(parts.menu, &Menu::Quit_No);
  theme::button(row, "ConfirmQuit", "Quit", Style::Primary, Icon::Power).onClick(parts.menu, &Menu::Quit_YesBtn);
}

}  // namespace lumbreck::menu_scene
