/*
 * Gives the known buttons a drawn panel and icon, and keeps the panel there. `Apply` climbs from
 * the speed readout to its canvas and hands the buttons it recognises to `ApplyButton`, which adds
 * a `HudButtonSkin` to the button. That component also marks the button as done, so a second call
 * changes nothing. From then on `onAfterFrame` restores the panel.
 */
#include "game/presentation/hud/hud_button_skin.h"

#include <array>

#include "game/missions/game_master.h"
#include "game/presentation/hud/hud_button_icons.h"
#include "game/presentation/hud/train_control_art.h"

namespace lumbreck {
namespace {

// Scene object name first, icon name second. The object's whole name must match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kIconOfButton{{{"CameraBtnChange", "Camera"},
                                                                                      {"HornBtn", "Horn"},
                                                                                      {"PauseBtn", "Pause"},
                                                                                      {"BtnLeft", "Left"},
                                                                                      {"BtnRight", "Right"}}};

/// The arrow takes the half of the button that it points to, and its letter the other.
void addArrowAndLetter(ui::Node button, ui::Node arrow, bool isLeft) {
  // Each pair holds the left and right edge as shares of the button's width.
  constexpr Vec2 kLeftHalf{0.12f, 0.47f};
  constexpr Vec2 kRightHalf{0.53f, 0.88f};
  const Vec2 arrowSpan = isLeft ? kLeftHalf : kRightHalf;
  const Vec2 letterSpan = isLeft ? kRightHalf : kLeftHalf;
  arrow.stretch({arrowSpan.x, 0.21f}, {arrowSpan.y, 0.79f});
  const ui::Node letter = TrainControlArt::Label(button, isLeft ? "L" : "R", {}, {}, 48);
  ui::Text& text = letter.stretch({letterSpan.x, 0.12f}, {letterSpan.y, 0.88f}).get<ui::Text>();
  text.shadow.enabled = false;
  // Replaces the whole style, so fields not named here go back to their defaults, whatever `Label`
  // set.
  text.style = {.size = 60, .minSize = 12};
}

}  // namespace

void HudButtonSkin::Apply(Ref<GameMaster> master) {
  const Ref<ui::Canvas> canvas = master && master->KPH ? master->KPH->object().findInParents<ui::Canvas>() : nullptr;
  if (!canvas) return;
  for (const Ref<ui::Button>& button : canvas->object().findAllInTree<ui::Button>(Include::Inactive)) {
    for (const auto& [name, icon] : kIconOfButton) {
      if (button->object().name() == name) ApplyButton(button, icon);
    }
  }
}

void HudButtonSkin::ApplyButton(Ref<ui::Button> button, std::string_view icon) {
  if (!button || button->object().get<HudButtonSkin>() || !button->object().get<ui::Image>()) return;
  const ui::Node root = button->object();
  const bool isDirection = icon == "Left" || icon == "Right";
  HudButtonSkin& skin = root.object().add<HudButtonSkin>();
  skin.background = root;
  skin.face = isDirection ? TrainControlArt::DirectionButton() : TrainControlArt::ActionButton();
  // Must come before `addArrowAndLetter`, or the new "L" or "R" would be switched off with the old
  // captions.
  for (const Ref<ui::Text>& text : root.object().findAllInTree<ui::Text>(Include::Inactive)) text->setEnabled(false);
  skin.background->aspect = ui::Aspect::Stretch;
  root.color(kWhite).rounded(0).filled(ui::Fill::Whole, 1);
  // Puts the panel on at once instead of waiting for the first frame to end.
  skin.onAfterFrame();

  const ui::Node picture = root.icon("Theme Icon", HudButtonIcons::Get(icon)).stretch(Vec2(0.15f), Vec2(0.85f));
  if (isDirection) addArrowAndLetter(root, picture, icon == "Left");
}

void HudButtonSkin::onAfterFrame() {
  if (!background || background->shownSprite() == face) return;
  // The override goes as well as the sprite, since a picture left there could still hide `face`.
  background->overrideSprite = nullptr;
  background->sprite = face;
}

}  // namespace lumbreck
