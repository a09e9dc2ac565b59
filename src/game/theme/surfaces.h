// The sprites that cards and buttons are made of. Each is made on first use and kept for the run.
#pragma once

#include "engine/ui/image.h"

namespace lumbreck::theme {

enum class Style {
  /// The accent: the one action that a screen leads to.
  Primary,
  /// Dark, like the driving controls.
  Plain,
  /// Green: agreeing or buying.
  Confirm,
  /// Gold: a reward, such as one for watching a video.
  Reward,
  /// Blue: an ordinary action on a pale ground.
  Calm,
  Locked,
  /// Sand: a lesser action whose caption is dark, on a dark card or a pale field.
  Pale
};

/// These are nine-sliced.
ui::SpritePtr cardSprite();
ui::SpritePtr buttonSprite(Style style);
/// A white line along the edge of a card, to be tinted: the mark of what is selected.
ui::SpritePtr frameSprite();
/// White and fading out over `kSoftEdge` units, to be tinted: a card's shadow or glow.
ui::SpritePtr softBoxSprite();
inline constexpr float kSoftEdge = 56;

/// White in the middle and clear at the rim.
ui::SpritePtr glowSprite();
/// White at the bottom and clear at the top: a shade under texts that lie on a picture.
ui::SpritePtr fadeSprite();
/// A dark disc with a rim.
ui::SpritePtr discSprite();

/// What reads well on a button of that style.
Color inkOn(Style style);

}  // namespace lumbreck::theme
