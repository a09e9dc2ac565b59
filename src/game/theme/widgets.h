// The shared look of menus and panels, as ready-made elements. Each adds a child to `parent` and returns it to be
// placed like any other; buttons and the like come at their usual size in the middle.
//
//     const theme::Dialog quit = theme::dialog(canvas, "QuitPanel", "Quit the game?", {760, 420});
//     theme::label(quit.body, "Note", "Your progress is saved.").edge(ui::kTop, 100);
//     const ui::Node row = quit.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
//     theme::button(row, "No", "Stay").onClick(quit.root.object(), &SceneObject::setActive, false);
//     theme::button(row, "Yes", "Quit", theme::Style::Primary, theme::Icon::Power).onClick(menu, &Menu::quit);
#pragma once

#include <optional>
#include <string>

#include "engine/ui/builder.h"
#include "game/theme/icons.h"
#include "game/theme/palette.h"
#include "game/theme/surfaces.h"

namespace lumbreck::theme {

inline constexpr Vec2 kButtonSize{320, 104};
inline constexpr Vec2 kIconButtonSize{104, 104};

// Texts wrap, and shrink rather than leave their box.

ui::Node label(ui::Node parent, std::string name, std::string text, float size = kBodySize, Color color = kText);
/// Bold, with a shadow.
ui::Node heading(ui::Node parent, std::string name, std::string text, float size = kHeadingSize, Color color = kText);

/// A dark rounded card with a soft shadow. It stops touches.
ui::Node card(ui::Node parent, std::string name);
/// A recess in a card.
ui::Node well(ui::Node parent, std::string name);
/// A card that lets touches through and pops in when shown, with a message in its child "Text". Starts hidden.
ui::Node notice(ui::Node parent, std::string name, std::string text, std::optional<Icon> icon = {},
                Color iconColor = kGold);
/// A pointing hand whose fingertip is its pivot, sliding by `stroke` and back. Move it with `box().setPosition`.
ui::Node pointingHand(ui::Node parent, std::string name, Vec2 stroke = {-10, 22});

/// Its caption is the text "Caption" and its picture the image "Icon", both direct children.
ui::Node button(ui::Node parent, std::string name, std::string caption, Style style = Style::Plain,
                std::optional<Icon> icon = {});
ui::Node iconButton(ui::Node parent, std::string name, Icon icon, Style style = Style::Plain);
/// Makes any element, such as a picture card, a button that sinks and clicks as the others do.
ui::Node pressable(ui::Node element);
/// Greys a button made here, puts a padlock on it and stops it answering; or undoes that.
void setLocked(ui::Button& button, bool locked);

struct Dialog {
  /// Covers and dims the screen. It starts hidden: activate it to open the dialog, and the card pops in.
  ui::Node root;
  ui::Node card;
  /// The text "Title".
  ui::Node title;
  /// The room under the title and inside the margins: 72 narrower and 160 lower than the card.
  ui::Node body;
};
Dialog dialog(ui::Node parent, std::string name, std::string title, Vec2 size);
/// A small button on a card's top right corner.
ui::Node closeButton(ui::Node card, std::string name = "CloseBtn");

/// The coin and an amount, which is the text "Amount". With `followsBalance` it shows the saved coins by itself.
ui::Node coinPill(ui::Node parent, std::string name, bool followsBalance = false);
/// A well with the coin and what a level earned, and under that the text "Balance", left empty for its caller.
ui::Node earnings(ui::Node parent, std::string name, int coins);
/// A row of the images "Star1" to "Star3", as high as the element.
ui::Node starRow(ui::Node parent, std::string name, int earned);
void showStars(SceneObject& starRow, int earned);

// These carry the control of their name: `slider(card, "Hue").get<ui::Slider>()`.

ui::Node slider(ui::Node parent, std::string name);
/// A `ui::Slider` that only shows its value.
ui::Node progressBar(ui::Node parent, std::string name, Color color = kAccent);
ui::Node scrollbar(ui::Node parent, std::string name, ui::Axis axis);
/// A switch.
ui::Node toggle(ui::Node parent, std::string name, bool on);
ui::Node textField(ui::Node parent, std::string name, std::string placeholder);
ui::Node joystick(ui::Node parent, std::string name, std::string horizontalAxis, std::string verticalAxis);

}  // namespace lumbreck::theme
