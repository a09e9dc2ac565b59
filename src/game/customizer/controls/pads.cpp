/*
 * Turns a touch on a pad into two fractions from 0 to 1, and those into a colour or the weights of
 * blendshapes. `Grid_Picker` places the marker and reports the fractions through `m_onPickerDrag`;
 * `Option_Grid_Picker` applies such a pair to the character.
 */
#include "game/customizer/controls/pads.h"

#include "engine/core/random.h"
#include "game/customizer/character/character_customization.h"

namespace lumbreck {
namespace {

constexpr float kMarkerMargin = 10;

// The far edge needs the clamp: 1.0 of 256 pixels would be 256, one past the last.
int pixelAt(float fraction, int pixels) { return std::clamp(roundHalfToEven(fraction * pixels), 0, pixels - 1); }

}  // namespace

void Grid_Picker::UpdatePosition(const ui::Pointer& pointer) {
  const ui::Placement pad = ui::Box::of(object()).placement();
  // A drag beyond the pad counts as its nearest edge.
  const Vec2 fractions = glm::clamp((pad.toLocal(pointer.position) - pad.rect.min) / pad.rect.size(), 0.f, 1.f);
  showAt(fractions);
  m_onPickerDrag(fractions);
}

void Grid_Picker::randomize() {
  const Vec2 fractions{Random::shared().unit(), Random::shared().unit()};
  m_onPickerDrag(fractions);
  showAt(fractions);
}

void Grid_Picker::showAt(Vec2 fractions) {
  const Vec2 size = ui::Box::of(object()).rect().size();
  // Only the marker keeps its distance from the edge. On a pad 200 wide it stays between 10 and
  // 190, while the reported fraction still reaches 0 and 1.
  ui::Box::of(*Picker).setPosition(glm::clamp(fractions * size, Vec2(kMarkerMargin), size - kMarkerMargin));
}

void Option_Grid_Picker::updateValue(Vec2 coords) {
  if (CustomizationType == Type::Color) {
    const Bitmap& pixels = colorTexture->pixels();
    const Color32 picked = pixels.at(pixelAt(coords.x, pixels.width()), pixelAt(coords.y, pixels.height()));
    return customizer->setColorProperty(ColorProperty, unpack(picked), true);
  }
  // The middle of the pad becomes 0 and the edges -1 and 1. At x = 0.75 this gives 0.5, so
  // `ShapesXPos` get 0.5 and `ShapesXNeg` get -0.5, which `setShapes` raises to 0.
  const Vec2 fromMiddle = 2.f * coords - 1.f;
  setShapes(ShapesYNeg, -fromMiddle.y);
  setShapes(ShapesYPos, fromMiddle.y);
  setShapes(ShapesXPos, fromMiddle.x);
  setShapes(ShapesXNeg, -fromMiddle.x);
}

void Option_Grid_Picker::setShapes(const std::vector<std::string>& shapes, float weight) {
  // Writing the clamped 0 also matters: it clears the shapes of the side that the pointer has
  // left.
  for (const std::string& shape : shapes) customizer->setBlendshapeByName(shape, clamp01(weight), save);
}

}  // namespace lumbreck
