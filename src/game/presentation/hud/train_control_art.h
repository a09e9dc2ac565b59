// The panels and the lettering that the driving controls are made of. Each sprite is drawn once, on first use.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/builder.h"

namespace lumbreck {

struct TrainControlArt {
  /// A colour from bytes.
  static constexpr Color C(float r, float g, float b, float a = 255) { return {r / 255, g / 255, b / 255, a / 255}; }

  static ui::SpritePtr Card();
  static ui::SpritePtr SpeedCard();
  static ui::SpritePtr Track();
  static ui::SpritePtr Fill();
  static ui::SpritePtr Knob();
  static ui::SpritePtr Brake();
  static ui::SpritePtr ActionButton();
  static ui::SpritePtr DirectionButton();

  /// A rounded panel at four pixels a unit. One of the brake's size gets the brake's red inner rim.
  static ui::SpritePtr Draw(int w, int h, float radius, Color edgeTop, Color edgeBottom, float border, Color top,
                            Color bottom);
  /// Bold, centred and shadowed.
  static ui::Node Label(ui::Node parent, const std::string& text, Vec2 size, Vec2 position, int fontSize);

  /// A sprite from the colour at the middle of each pixel, measured from the bottom left. It is drawn when first
  /// needed, rows in parallel, so `colorAt` must own what it captures.
  static ui::SpritePtr fromPixels(int width, int height, const std::function<Color(Vec2)>& colorAt);
};

}  // namespace lumbreck
