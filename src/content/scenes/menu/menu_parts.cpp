/*
 * Provides the shared pieces from which the menu's panels are built, the shades, the backdrop and
 * the header, and keeps linked objects switched on and off together at the end of each frame.
 */
#include "content/scenes/menu/menu_parts.h"

namespace lumbreck::menu_scene {
namespace {

/// Past the safe area, so that a shade reaches under a notch.
constexpr float kBleed = 200;

}  // namespace

void Followers::onAfterFrame() {
  // Copies the leader's own switch, so a leader hidden only by its parent still counts as on.
  for (const Pair& pair : pairs_) pair.follower->setActive(pair.leader->isActiveSelf());
}

void addEdgeShade(ui::Node panel, Vec2 side, float height, float strength) {
  const ui::Node shade =
      panel.image("Shade", theme::fadeSprite(), rgb(side == ui::kTop ? 0x0A2A5E : 0x0B1220, strength));
  // Turning about the centre keeps the shade in place; a pivot at the edge would swing it out of
  // its strip.
  shade.edge(side, height, 0, -kBleed).pivot(ui::kCenter).rotate(side == ui::kTop ? 180 : 0);
}

void addBackdrop(ui::Node panel) { panel.panel("Backdrop", rgb(0x0E1622, 0.72f)).inset(Vec2(-kBleed)); }

ui::Node addHeader(ui::Node panel, std::string title) {
  constexpr float kTop = -48;
  theme::heading(panel, "Title", std::move(title), theme::kTitleSize)
      .singleLine()
      .align(ui::kLeft)
      .at(ui::kTopLeft, {theme::kMargin + 132, kTop}, {900, theme::kIconButtonSize.y});
  return theme::iconButton(panel, "BackBtn", theme::Icon::Back)
      .at(ui::kTopLeft, {theme::kMargin, kTop}, theme::kIconButtonSize);
}

}  // namespace lumbreck::menu_scene
