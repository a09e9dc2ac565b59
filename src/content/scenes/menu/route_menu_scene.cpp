// The route menu's scene: its panels over a small board on which a train pulls in.
#include <fmt/core.h>

#include "content/models/trains/train_model.h"
#include "content/scenery/diorama.h"
#include "content/scenery/props/props.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "game/frontend/effects/language_switchers.h"
#include "game/frontend/effects/orientation_manager.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/garage/showcase_movers.h"
#include "game/frontend/route_menu/menu_script.h"
#include "game/theme/click_sound.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::Style;
using Handler = void (MenuScript::*)();

constexpr Vec2 kBoardSize{150, 90};

// Handed to the spawner as a function, so the board is not built along with the rest of the scene.
// The root is returned inactive.
SceneObject& buildBoard() {
  SceneObject& root = SceneObject::createInactive("Board");
  const Pose station{{0, 0, 10}, euler(0, 180, 0)};
  // The track ends 3 short of the board's edge, at x = 72, and its other end is the mirror image
  // at -72.
  const Vec3 end{kBoardSize.x / 2 - 3, kGroundBelowRail, 0};
  addProp(root, Prop::StationHouse, Landscape::Farmland, station);
  // The first patch follows the station's pose. The second covers z from -22 to -2, the side the
  // camera looks from, so that trees and houses do not hide the train.
  addDiorama(root, {.size = kBoardSize,
                    .tracks = {Course({end * Vec3(-1, 1, 1), end})},
                    .keepClear = {Patch::rectangle(station, {30, 14}), Patch::rectangle({{0, 0, -12}}, {90, 20})}});

  SceneObject& train = addStandingTrain(root, {TrainKind::Steam, 1}, 3);
  // A heading of 90 turns the train to face +x, along the track and towards its stop.
  train.setPose({{-26, kGroundBelowRail, 0}, euler(0, 90, 0)});
  auto& mover = train.add<TrainMoveMenu>();
  mover.speed = 6;
  // Both marks are children of the board and not of the train, so they stay put while it moves.
  // The stop is 44 ahead of where the train starts, and the line's end 54 beyond that.
  mover.Target1 = root.addChild("Stop", {18, kGroundBelowRail, 0});
  mover.TruckLook = root.addChild("Line End", end);
  train.add<TrainScriptFalseMenu>().TrainMoveMenuScript = mover;
  return root;
}

SceneObject& addView() {
  constexpr Vec3 kRest{30, 26, -72};
  constexpr float kApproach = 12;
  SceneObject::create("Board Spawner").add<ObjectSpawner>().objectToSpawn = buildBoard;
  SceneObject& rig = SceneObject::create("View");
  rig.addChild("Sun", {}, euler(42, 30, 0)).add<Light>(LightType::Directional, rgb(0xfff1d8), 1.1f);
  // The camera starts 12 behind its resting place, at z = -84. Its direction is worked out from
  // the resting place, so the view is aimed at the point 3 above the board's middle on arrival and
  // not at the start.
  SceneObject& eye = rig.addChild("Camera", kRest - kForward * kApproach, lookRotation(kUp * 3.f - kRest));
  eye.setTag(Camera::kMainTag);
  Camera& camera = eye.add<Camera>();
  camera.fieldOfView = 38;
  // Derived from the field of view, so it has to be set again whenever that changes.
  camera.detailMagnification = magnificationOf(camera.fieldOfView);
  eye.add<AudioListener>();
  auto& approach = eye.add<menutrainselection>();
  approach.target = rig.addChild("Rest", kRest);
  // Only z is handed over, since start and rest differ in nothing else. Both are children of the
  // rig, so their local positions can be compared.
  approach.startposition = eye.localPosition().z;
  approach.time_ = 3;
  return eye;
}

/// The controller plays the click itself.
ui::Node bind(ui::Node button, MenuScript& menu, Handler handler) {
  // Without this the click would be heard twice. The button must carry a ClickSound, as the
  // theme's buttons used here do.
  button.get<theme::ClickSound>().setEnabled(false);
  return button.onClick(menu, handler);
}

// The panel starts hidden, and its header's button runs the given handler. The caller still has to
// store the returned node in the controller, or the panel cannot be shown from there.
ui::Node addPanel(ui::Node screen, std::string name, std::string title, MenuScript& menu, Handler back) {
  const ui::Node panel = screen.child(std::move(name)).hidden();
  addBackdrop(panel);
  bind(addHeader(panel, std::move(title)), menu, back);
  return panel;
}

void addFirstPanel(ui::Node screen, MenuScript& menu) {
  // Built without addPanel because it is the panel seen first: it is not hidden and has no way
  // back.
  const ui::Node panel = screen.child("MenuPanel");
  menu.MenuPanel = panel;
  addEdgeShade(panel, ui::kTop, 340, 0.5f);
  auto& title = theme::heading(panel, "Title", "Routes", 120).edge(ui::kTop, 160, 50).object().add<LanguageLabel>();
  title.EnglishText = "Routes";
  title.ChineseText = "线路";
  const ui::Node row = panel.row("Buttons", 24).edge(ui::kBottom, 120, 56);
  // The two components behind the home button sit on the controller's object, so hiding this panel
  // does not switch them off. That button does not go through bind, since its handlers are not the
  // controller's, and so it keeps its own click sound.
  SceneObject& exits = menu.object();
  theme::iconButton(row, "HomeBtn", Icon::Home)
      .onClick(exits.add<OrientationManager>(), &OrientationManager::SetLandscape)
      .onClick(exits.add<loadmenuscriptfromstationmnagr>(), &loadmenuscriptfromstationmnagr::loadmenu);
  bind(theme::button(row, "PlayBtn", "Play", Style::Primary, Icon::Play), menu, &MenuScript::Play_Click);
  bind(theme::iconButton(row, "SettingsBtn", Icon::Gear), menu, &MenuScript::Settings_Click);
}

void addListChoice(ui::Node screen, MenuScript& menu) {
  // Its way back is the same handler as that of the settings panel, so a change to that handler
  // affects both.
  const ui::Node panel = addPanel(screen, "ModePanel", "Choose a mode", menu, &MenuScript::SettingsBack_Click);
  menu.ModePanel = panel;
  const ui::Node column = panel.column("Lists", 36);
  bind(theme::button(column, "EasyBtn", "Easy routes", Style::Confirm, Icon::Flag).size({720, 170}), menu,
       &MenuScript::EasyMode_Click);
  bind(theme::button(column, "ChallengeBtn", "Challenge routes", Style::Primary, Icon::Trophy).size({720, 170}), menu,
       &MenuScript::ChallangeMode_Click);
}

// The title also serves as the panel's name. Routes are numbered from 1 across both lists, and
// firstRoute is the number on the first button.
ui::Node addRouteList(ui::Node screen, MenuScript& menu, const std::string& title, int firstRoute) {
  const ui::Node panel = addPanel(screen, title, title, menu, &MenuScript::ModeBack_Click);
  // Five columns take 5 * 240 + 4 * 24 = 1296 of the 1320, and three rows take 648 of the 680, so
  // a list of more than fifteen routes needs a larger grid or smaller buttons.
  const ui::Node grid = panel.grid("Routes", {240, 200}, {24, 24}, 5).at({0, -50}, {1320, 680});
  for (int route = firstRoute; route < firstRoute + MenuScript::kRoutesInList; ++route) {
    // Read once while the menu is built, so the colours and padlocks show what was open at that
    // moment.
    const bool isOpen = MenuScript::isOpen(route);
    const ui::Node button =
        theme::button(grid, fmt::format("Route{}", route), "", isOpen ? Style::Primary : Style::Plain);
    theme::heading(button, "Number", std::to_string(route), 88, isOpen ? theme::kText : theme::kBrightRim);
    if (!isOpen) button.icon("Padlock", theme::icon(Icon::Lock), theme::kGold).at(ui::kTopRight, {-16, -16}, {44, 44});
    // Locked routes are bound too, which leaves it to Level_Click to decide what a tap on one
    // does. The sound is switched off here because bind takes only handlers without an argument.
    button.onClick(menu, &MenuScript::Level_Click, route).get<theme::ClickSound>().setEnabled(false);
  }
  return panel;
}

void addInstructions(ui::Node screen, MenuScript& menu) {
  const ui::Node panel = addPanel(screen, "InstructionPanel", "Your route", menu, &MenuScript::PlayLoadLevelBack_Click);
  menu.InstructionPanel = panel;
  const ui::Node card = theme::card(panel, "Card").size({1200, 520});
  menu.InstructionText = theme::label(card, "InstructionText", "", theme::kHeadingSize).edge(ui::kTop, 290, 40, 60);
  // The label starts empty and is filled at run time, so its text is kept out of translation.
  menu.InstructionText->translates = false;
  bind(theme::button(card, "DriveBtn", "Drive", Style::Primary, Icon::Play), menu, &MenuScript::PlayLoadLevel_Click)
      .at(ui::kBottom, {0, 48}, theme::kButtonSize);
}

// One row of the settings. The pointers to members let addTab fill any of the controller's
// settings with the same code, so a new tab needs only an entry in kTabs and its members in
// MenuScript.
struct Tab {
  const char* name;
  MenuScript::Setting MenuScript::*setting;
  Handler open;
  // Captions and handlers go in pairs: index 0 becomes the setting's yes and index 1 its no. For
  // the language, yes therefore means English and no Chinese.
  std::array<const char*, 2> captions;
  std::array<Handler, 2> choose;
};

constexpr Tab kTabs[] = {{"Sound",
                          &MenuScript::sound,
                          &MenuScript::SoundSettingsBtnClick,
                          {"On", "Off"},
                          {&MenuScript::SoundBtn_ClickYes, &MenuScript::SoundBtn_ClickNO}},
                         {"Vibration",
                          &MenuScript::vibration,
                          &MenuScript::VibrationSettingsBtnClick,
                          {"On", "Off"},
                          {&MenuScript::VibrationBtn_ClickYes, &MenuScript::VibrationBtn_ClickNo}},
                         {"Language",
                          &MenuScript::language,
                          &MenuScript::LanguageSettingsBtnClick,
                          {"English", "中文"},
                          {&MenuScript::EnglishLanguage, &MenuScript::ChineseLanguage}}};

void addTab(ui::Node card, ui::Node tabs, MenuScript& menu, const Tab& tab) {
  // A reference, so that the nodes stored below end up in the controller itself and not in a copy.
  MenuScript::Setting& setting = menu.*tab.setting;
  const ui::Node button = bind(theme::button(tabs, fmt::format("{}Tab", tab.name), tab.name), menu, tab.open);
  setting.tab = button.image("Mark", theme::frameSprite(), theme::kAccent);
  // The rows of all tabs take the same place on the card, so they are meant to be seen one at a
  // time, by way of the stored panel.
  const ui::Node row = card.row(tab.name, 40).edge(ui::kBottom, 260, 40);
  setting.panel = row;
  for (const int side : {0, 1}) {
    const ui::Node choice = theme::button(row, tab.captions[side], tab.captions[side]).size({400, 140});
    (side == 0 ? setting.yes : setting.no) = {.button = bind(choice, menu, tab.choose[side]),
                                              .scale = choice.panel("Dot", theme::kText, 8).at({-140, 3}, {16, 16})};
  }
}

void addTabs(ui::Node screen, MenuScript& menu) {
  const ui::Node panel = addPanel(screen, "SettingsPanel", "Settings", menu, &MenuScript::SettingsBack_Click);
  menu.SettingsPanel = panel;
  menu.SoundSelectYes = theme::buttonSprite(Style::Confirm);
  menu.SoundSelectNo = theme::buttonSprite(Style::Primary);
  // Both answers look alike when not chosen; only the chosen one takes its own colour.
  menu.SoundUnSelectYes = menu.SoundUnSelectNo = theme::buttonSprite(Style::Plain);
  const ui::Node card = theme::card(panel, "Card").size({1100, 460});
  const ui::Node tabs = card.row("Tabs", 20).edge(ui::kTop, theme::kButtonSize.y, theme::kMargin);
  for (const Tab& tab : kTabs) addTab(card, tabs, menu, tab);
}

}  // namespace

void buildRouteMenu() {
  ui::addInputDispatcher();
  SceneObject& eye = addView();
  eye.add<AudioSource>();
  // The controller sits on the camera's object, outside the canvas, so it keeps running whichever
  // panels are hidden. It has to exist before the panels, which bind their buttons to it and store
  // their nodes in it.
  auto& menu = eye.add<MenuScript>();
  menu.btn_click = sounds::clip(sounds::kButtonClick);
  menu.BackgroundMusic_ = sounds::addSoundObject(eye, "Music", sounds::kMenuMusic, sounds::kMusicVolume);
  // Names are kept in the file's order, in both languages. The number of buttons comes from
  // kRoutesInList and not from here, so the file needs a name for each route in both lists.
  for (const Json& route : Json::load(contentPath("menu/routes.json"))["routes"].items()) {
    menu.routes.push_back({route["english"].asString(), route["chinese"].asString()});
  }
  const ui::Node screen = ui::canvas("RouteCanvas").child("SafeArea").with<ui::SafeArea>();
  addFirstPanel(screen, menu);
  addListChoice(screen, menu);
  menu.EasyModeLevelsPanel = addRouteList(screen, menu, "Easy routes", 1);
  // Goes on where the easy list stops: with ten routes in a list, the first would hold 1 to 10 and
  // this one 11 to 20.
  menu.ChallangeModeLevelsPanel = addRouteList(screen, menu, "Challenge routes", MenuScript::kRoutesInList + 1);
  addInstructions(screen, menu);
  addTabs(screen, menu);
}

}  // namespace lumbreck::menu_scene
