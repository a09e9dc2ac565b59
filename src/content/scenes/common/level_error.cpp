/*
 * Builds the error card on a canvas of its own: an opaque backdrop that takes the touches, and
 * over it a dialog whose one button loads the menu scene.
 */
#include "content/scenes/common/level_error.h"

#include "engine/platform/screen.h"
#include "game/levels/level_error_screen.h"
#include "game/levels/level_ids.h"
#include "game/levels/sceneloader.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

/// Over a mode's own loading panel, which may still be up.
constexpr int kSortingOrder = 30001;

}  // namespace

void addLevelErrorScreen() {
  const Vec2 reference = Screen::isPortrait() ? ui::kPortraitReference : ui::kLandscapeReference;
  const ui::Node canvas = ui::canvas("LevelError", kSortingOrder, {.reference = reference});
  canvas.panel("Backdrop", theme::kCardBottom.withAlpha(1)).touchable();
  const theme::Dialog dialog = theme::dialog(canvas, "LevelErrorPanel", "Line closed", {820, 430});
  theme::label(dialog.body, "Note", "This level could not be loaded.").edge(ui::kTop, 110);
  theme::button(dialog.body, "MenuBtn", "Menu", theme::Style::Primary, theme::Icon::Home)
      .at(ui::kBottom, {}, theme::kButtonSize)
      .onClick(canvas.object(), [] { Sceneloader::LoadScene(kMenuId); });
  // The canvas as a whole is hidden below, so the dialog inside it has to be active already;
  // otherwise showing the canvas would reveal the backdrop alone.
  dialog.root.object().setActive(true);
  canvas.object().add<LevelErrorScreen>();
  canvas.hidden();
}

}  // namespace lumbreck
