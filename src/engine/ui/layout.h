// Components that arrange their object's active children, after every frame.
#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace lumbreck::ui {

enum class Axis { Horizontal, Vertical };

/// Sets the children's anchors and positions; their pivots and scales stay theirs.
class Layout : public Component {
 public:
  /// After the components that resize or switch the children.
  static constexpr int kExecutionOrder = 1000;

  /// Kept free at the left and right, and at the top and bottom.
  Vec2 padding;
  /// Where the children sit in the room left over.
  Vec2 align = kCenter;
  /// Grows or shrinks this box along the layout's axis to hold the children, as a scrolled list needs.
  bool fitsContent = false;

  /// For when the result is needed before the end of the frame.
  void arrange();
  void onEnable() override { arrange(); }
  void onAfterFrame() override { arrange(); }

 protected:
  virtual void arrangeChildren(const std::vector<Box*>& children) = 0;
  /// The room for `content`, measured from this box's bottom left, after fitting the box to it if that is wanted.
  Rect roomFor(Vec2 content, Axis axis) const;
  static void put(Box& child, Vec2 bottomLeft, Vec2 size);
};

/// A row from the left or a column from the top.
class Stack final : public Layout {
 public:
  explicit Stack(Axis axis = Axis::Vertical, float spacing = 0) : axis(axis), spacing(spacing) {}

  Axis axis;
  float spacing;
  /// Makes the children as wide as a column, or as high as a row.
  bool stretchesAcross = false;

 private:
  void arrangeChildren(const std::vector<Box*>& children) override;
};

/// Equal cells from the top left. Growing vertically it fills a row at a time, growing horizontally a column.
class Grid final : public Layout {
 public:
  explicit Grid(Vec2 cell = {100, 100}, Vec2 spacing = {}, int lanes = 0)
      : cell(cell), spacing(spacing), lanes(lanes) {}

  Vec2 cell;
  Vec2 spacing;
  /// Columns when growing vertically, rows when growing horizontally; 0 is as many as fit.
  int lanes;
  Axis growth = Axis::Vertical;

 private:
  void arrangeChildren(const std::vector<Box*>& children) override;
};

}  // namespace lumbreck::ui
