// What the result, pause and failure cards are all made of. A card lies over one of the level's panels, in its bottom
// right corner, and decides nothing: its buttons press the panel's own.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/builder.h"

namespace lumbreck::cards {

inline constexpr float kCardWidth = 450;
/// How many times smaller the corners of the buttons' art, and of the frames' and boxes', are shown.
inline constexpr float kButtonSliceMultiplier = 3;
inline constexpr float kSliceMultiplier = 374.f / 150;

inline constexpr Color kLabelInk{0.04f, 0.07f, 0.08f, 1};
inline constexpr Color kValueInk{0.08f, 0.14f, 0.24f, 1};

/// A rectangle measured from its parent's top left corner, with y growing downward.
struct Region {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct ButtonLook {
  std::string_view label;
  std::string_view art;
  Color ink;
};

inline constexpr ButtonLook kMenuButton{"MENU", "btn-blue", kWhite};
inline constexpr ButtonLook kRestartButton{"RESTART", "btn-gold", {0.25f, 0.14f, 0.01f, 1}};
inline constexpr ButtonLook kNextButton{"NEXT", "btn-green", kWhite};
inline constexpr ButtonLook kResumeButton{"RESUME", "btn-green", kWhite};

/// The resource path of a card's picture or sound.
std::string artPath(std::string_view key);
/// Null when the game does not come with that picture.
ui::SpritePtr loadArt(std::string_view key);

ui::Node place(ui::Node element, const Region& region);
/// Dims the scene and stops touches for `reach` all round the card.
void addBackdrop(ui::Node root, float reach, float alpha);
/// A flat button with the child "Text", to be placed.
ui::Node addButton(ui::Node card, std::string name, const ButtonLook& look, float fontSize, Color color = kWhite);
/// Gives a button its art, if there is any.
void dressButton(ui::Node button, const ButtonLook& look);

/// Makes `button` press the panel's button of that name, which may be hidden. Without one it does nothing, and the
/// answer is false.
bool forwardClicks(ui::Button& button, const SceneObject& panel, std::string_view legacyName);
/// Hides all that the card's panel holds but the card and the rating prompt.
void hideSiblingsOf(const SceneObject& card);

/// How a card comes in from the right, and keeps to its corner at any size of panel.
class CornerFit {
 public:
  /// `height` includes whatever stands above the card; `largestShare` is of the panel.
  CornerFit(float height, Vec2 largestShare) : size_(kCardWidth, height), largestShare_(largestShare) {}

  /// Sets how far in the card is, from 0 to 1, and returns its alpha there.
  float slideIn(float progress);
  void apply(ui::Box& root) const;

 private:
  Vec2 size_;
  Vec2 largestShare_;
  float animScale = 1;
  float animOffset = 0;
};

}  // namespace lumbreck::cards
