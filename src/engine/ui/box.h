// The layout rectangle of an interface element.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck::ui {

// Fractions of a rectangle, for anchors, pivots and text alignment.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Where a box lies: its rectangle about its pivot, and the map from that space to screen pixels.
struct Placement {
  Rect rect;
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  Vec2 toScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  /// Infinitely far away when the box is scaled to nothing.
  Vec2 toLocal(Vec2 screen) const;
  /// Screen pixels a unit, along each of the box's axes.
  Vec2 scale() const { return {length(xAxis), length(yAxis)}; }
  /// The upright rectangle around the box on the screen.
  Rect screenRect() const;
};

/// Places an object within its parent's rectangle; y is up. The pivot's offset from the anchor point is the object's
/// local position, and its local scale and roll apply about the pivot, so tweens and animations move elements as they
/// move anything else. The object's world position means nothing: ask the box, and reparent with `Keep::Local`.
///
/// Nothing is cached, so every answer is current and an interface at rest costs nothing.
class Box final : public Component {
 public:
  /// Fractions of the parent's rectangle.
  Vec2 anchorMin = kCenter;
  Vec2 anchorMax = kCenter;
  Vec2 pivot = kCenter;
  /// Added to the span between the anchors: the size itself where they coincide.
  Vec2 size{100, 100};

  /// The object's box, added when it has none.
  static Box& of(SceneObject& object);
  Ref<Box> parentBox() const;

  Vec2 position() const;
  void setPosition(Vec2 position);
  void setAnchors(Vec2 point) { anchorMin = anchorMax = point; }
  /// Puts both anchors and the pivot at `anchor`.
  void place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Spans these fractions of the parent exactly.
  void stretch(Vec2 min = kBottomLeft, Vec2 max = kTopRight);
  /// The lower-left and upper-right corners, measured from their anchors.
  Vec2 offsetMin() const { return position() - size * pivot; }
  Vec2 offsetMax() const { return offsetMin() + size; }
  void setOffsets(Vec2 min, Vec2 max);

  /// The true rectangle in the box's own units, about its pivot. An outermost canvas's covers the screen.
  Rect rect() const { return placement().rect; }
  float width() const { return rect().size().x; }
  float height() const { return rect().size().y; }
  /// Changes `size` so that the true size becomes `extent`, whatever the anchors are.
  void resize(Vec2 extent);

  Placement placement() const;
  /// The same given the parent's, for walks down a tree.
  Placement placementWithin(const Placement& parent) const;
  /// In screen pixels from the bottom left.
  Rect screenRect() const { return placement().screenRect(); }
  Vec2 screenPosition() const { return placement().origin; }
  void setScreenPosition(Vec2 pixels) { moveOnScreen(pixels - screenPosition()); }
  void moveOnScreen(Vec2 pixels);
  /// The upright rectangle around this box in the units of another.
  Rect rectIn(const Box& space) const;
};

}  // namespace lumbreck::ui
