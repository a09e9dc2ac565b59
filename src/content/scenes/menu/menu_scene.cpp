/*
 * Builds the whole menu scene and registers it, together with the route menu, in the catalog. The
 * controller is created first, on the camera's own object, and the builders of the parts then fill
 * in its references to panels, texts and buttons. Order matters: the showcase precedes the garage
 * that uses its transition, and the world comes last because it reads panels stored by earlier
 * steps. The menu is shown only when everything is in place.
 */
#include "content/scenes/menu/menu_scene.h"

#include "content/scenes/catalog.h"
#include "content/scenes/common/loading_panel.h"
#include "content/scenes/common/service_widgets.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/frontend/menu/level_unlock.h"
#include "game/presentation/look/cinematic_filter.h"

namespace lumbreck {
namespace menu_scene {
namespace {

constexpr int kDialogOrder = 10;

Menu& addController() {
  SceneObject& eye = SceneObject::create("Menu Camera");
  eye.setTag(Camera::kMainTag);
  eye.add<Camera>().cullingMask = kWorldLayers;
  eye.add<DovuraDozuzCinematic::DovuraDozuzCinematicFilter>();
  eye.add<AudioListener>();
  eye.add<AudioSource>();
  Menu& menu = eye.add<Menu>();
  menu.btn_click = sounds::clip(sounds::kButtonClick);
  menu.BackgroundMusic_ = sounds::addSoundObject(eye, "Music", sounds::kMenuMusic, sounds::kMusicVolume);
  return menu;
}

/// The loading screen's face hides the panel's own children, so the caption has a canvas of its own above it.
void addLoadingScreen(Menu& menu) {
  SceneObject& panel = addLoadingPanel("LoadingScrn", 0).object();
  menu.LoadingScrn = panel;
  const ui::Node canvas = ui::canvas("LoadingCaptionCanvas", ui::Canvas::rootOf(panel)->sortingOrder + 1);
  const ui::Node caption = canvas.child("LoadingCaption").with<ui::SafeArea>().hidden();
  menu.Loadingtxt =
      theme::heading(caption, "Loadingtxt", "").singleLine().align(ui::kLeft).at(ui::kTopLeft, {56, -70}, {900, 70});
  menu.loadlevelpointer = addSpinner(caption, "loadlevelpointer").at(ui::kTopLeft, {56, -156}, {56, 56}).hidden();
  // Sits on the canvas, which stays on, so it keeps running while the caption is hidden. The
  // caption then appears and disappears with the loading screen without the menu having to switch
  // it.
  canvas.object().add<Followers>().add(panel, caption);
}

void addCoins(const Parts& parts) {
  // Of the 530 units the button takes 224 on the left and the pill 270 on the right, which leaves
  // 36 between them.
  const ui::Node coins = parts.screen.child("Coins").at(ui::kTopRight, {-theme::kMargin, -56}, {530, 88});
  const ui::Node pill = theme::coinPill(coins, "Balance").at(ui::kRight, {}, {270, 80});
  theme::button(coins, "FreeCoinsBtn", "+1000", theme::Style::Reward, theme::Icon::Video)
      .at(ui::kLeft, {}, {224, 84})
      .onClick(parts.menu, &Menu::get500coinsonrewardvideo);
  parts.menu.coinsobj = coins;
  parts.menu.ScoreText = pill.object().findChild("Amount")->get<ui::Text>();
}

void build() {
  ui::addInputDispatcher();
  Menu& menu = addController();
  const ui::Node canvas = ui::canvas("MenuCanvas");
  menu.mainmenuCanvas = canvas;
  const Parts parts{.menu = menu,
                    .locks = SceneObject::create("Locks").add<LevelUnlock>(),
                    .screen = canvas.child("SafeArea").with<ui::SafeArea>(),
                    .dialogs = ui::canvas("DialogCanvas", kDialogOrder)};
  addMainPanel(parts);
  addSettings(parts);
  // The inner call runs first and parks the trains, so the garage receives a finished transition.
  addGarage(parts, addShowcase(menu));
  addModesPanel(parts);
  addLevelLists(parts);
  addCoins(parts);
  addDriverSelection(parts);
  addQuitDialog(parts);
  addLoadingScreen(menu);
  addWorld(menu);
  menu.menupanelshow();
}

}  // namespace
}  // namespace menu_scene

void registerMenus() {
  catalog::addScene(kMenuId, kMenuSceneName, menu_scene::build);
  catalog::addModeScene(kRouteMenuSceneName, menu_scene::buildRouteMenu);
}

}  // namespace lumbreck
