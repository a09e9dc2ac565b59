/*
 * Places child boxes in a row, a column or a grid. A pass gathers the children that take part, and
 * the subclass then measures their content, asks `roomFor` for the space inside the padding, which
 * may resize the box first, and hands each child to `put`. Nested layouts that fit their content
 * run before the outer one measures them.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace lumbreck::ui {
namespace {

// The result indexes a `Vec2`, and 1 minus it is the other axis.
int indexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

}  // namespace

void Layout::arrange() {
  std::vector<Box*> children;
  for (SceneObject* child : object().children()) {
    Box* box = child->isActiveSelf() && !child->isDestroying() ? child->get<Box>().get() : nullptr;
    if (!box) continue;
    // The inner pass may change the size of the child's box, which this layout is about to read.
    if (const Ref<Layout> inner = child->get<Layout>(); inner && inner->fitsContent) inner->arrange();
    children.push_back(box);
  }
  arrangeChildren(children);
}

// Resizes the box although it is const. With content of 300 and padding of 10, 320 is wanted; a
// box 200 long has its size raised by 120.
Rect Layout::roomFor(Vec2 content, Axis axis) const {
  Box& box = Box::of(object());
  Vec2 extent = box.rect().size();
  if (fitsContent) {
    const int along = indexOf(axis);
    const float wanted = content[along] + 2 * padding[along];
    // The difference is added rather than the length assigned, because the size of a box need not
    // equal its extent when its anchors stretch it.
    if (!nearlyEqual(wanted, extent[along])) box.size[along] += wanted - extent[along];
    extent[along] = wanted;
  }
  return {padding, extent - padding};
}

void Layout::put(Box& child, Vec2 bottomLeft, Vec2 size) {
  child.setAnchors(kBottomLeft);
  child.size = size;
  // The position is that of the pivot: a child 100 wide with its pivot at 0.5 and its corner at 20
  // is put at 70.
  child.setPosition(bottomLeft + size * child.pivot);
}

void Stack::arrangeChildren(const std::vector<Box*>& children) {
  const int along = indexOf(axis);
  const int across = 1 - along;
  Vec2 content;
  // Spacing goes between children only: three of 50 with spacing 10 take 170.
  for (const Box* child : children) content[along] += child->size[along] + (child == children.front() ? 0 : spacing);
  const Rect room = roomFor(content, axis);

  // Free length is shared out by `align`. Content longer than the room makes it negative, so at
  // 0.5 the overflow is equal at both ends.
  float start = room.min[along] + (room.size()[along] - content[along]) * align[along];
  for (std::size_t index = 0; index < children.size(); ++index) {
    // Positions grow upward, and a column reads downward.
    Box& child = *children[axis == Axis::Horizontal ? index : children.size() - 1 - index];
    Vec2 size = child.size;
    if (stretchesAcross || size[across] <= 0) size[across] = room.size()[across];
    Vec2 corner = room.min + (room.size() - size) * align;
    corner[along] = start;
    put(child, corner, size);
    start += size[along] + spacing;
  }
}

void Grid::arrangeChildren(const std::vector<Box*>& children) {
  const int along = indexOf(growth);
  const int across = 1 - along;
  const Vec2 pitch = cell + spacing;
  const float breadth = Box::of(object()).rect().size()[across] - 2 * padding[across];
  // The last lane needs no spacing after it, hence the addition: a breadth of 320 with cells of
  // 100 and spacing of 10 gives 330 / 110 = 3 lanes.
  const int laneCount = lanes > 0 ? lanes : std::max(1, static_cast<int>((breadth + spacing[across]) / pitch[across]));
  const int count = static_cast<int>(children.size());
  const auto cellAt = [&](int lane, int rank) { return along == 0 ? Vec2(rank, lane) : Vec2(lane, rank); };
  // Ranks are rounded up, so 7 children in 3 lanes take 3 ranks. Without children the subtraction
  // would go below zero, which the maximum prevents.
  const Vec2 content = glm::max(Vec2(), cellAt(laneCount, (count + laneCount - 1) / laneCount) * pitch - spacing);
  const Rect room = roomFor(content, growth);

  // Bottom left corner of the top left cell. In content 320 high with cells of 100 it lies 220 up,
  // and the ranks of a vertical grid then step down by the pitch.
  const Vec2 firstCorner = room.min + (room.size() - content) * align + Vec2(0, content.y - cell.y);
  for (int index = 0; index < count; ++index) {
    put(*children[index], firstCorner + cellAt(index % laneCount, index / laneCount) * pitch * Vec2(1, -1), cell);
  }
}

}  // namespace lumbreck::ui
