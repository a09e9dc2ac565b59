/*
 * Works out where interface rectangles lie on the screen, walking up the scene tree afresh for
 * each question. The walk finds the outermost canvas, takes its screen placement as the start, and
 * on the way back down lets each box turn its parent's placement into its own. The setters store
 * just anchors, pivot, size and local position, so the next question sees a change at once.
 */
#include "engine/ui/box.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace lumbreck::ui {
namespace {

struct Located {
  Placement placement;
  bool isOnCanvas = false;
};

/// An object without a box hands its parent's rectangle on.
Located locate(const SceneObject& object) {
  Located located;
  if (const Ref<SceneObject> parent = object.parent()) located = locate(*parent);
  // The outermost canvas starts from the screen and its own box is passed over. A canvas further
  // in finds `isOnCanvas` already set and counts as an ordinary box.
  if (!located.isOnCanvas) {
    if (const Ref<Canvas> canvas = object.get<Canvas>()) return {canvas->screenPlacement(), true};
  }
  if (const Ref<Box> box = object.get<Box>()) located.placement = box->placementWithin(located.placement);
  return located;
}

Placement parentPlacement(const SceneObject& object) {
  const Ref<SceneObject> parent = object.parent();
  return parent ? locate(*parent).placement : Placement{};
}

template <class Map>
Rect aroundCorners(const Rect& rect, Map map) {
  // Starts inside out, so the first corner replaces both ends. All four corners are needed, since
  // a turned box can have its extremes at any of them.
  Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    const Vec2 point = map(corner);
    around = {glm::min(around.min, point), glm::max(around.max, point)};
  }
  return around;
}

}  // namespace

Vec2 Placement::toLocal(Vec2 screen) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // The axes have collapsed onto a line or a point and cannot be inverted. `moveOnScreen` relies
  // on this infinity to notice it.
  if (determinant == 0) return Vec2(kInfinity);
  const Vec2 offset = screen - origin;
  return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant;
}

Rect Placement::screenRect() const {
  return aroundCorners(rect, [this](Vec2 corner) { return toScreen(corner); });
}

Box& Box::of(SceneObject& object) { return object.getOrAdd<Box>(); }

// Looks one level up only, whereas `locate` passes through parents that have no box.
Ref<Box> Box::parentBox() const {
  const Ref<SceneObject> parent = object().parent();
  return parent ? parent->get<Box>() : nullptr;
}

Vec2 Box::position() const { return Vec2(object().localPosition()); }

void Box::setPosition(Vec2 position) {
  if (position != this->position()) object().setLocalPosition(Vec3(position, 0));
}

void Box::place(Vec2 anchor, Vec2 position, Vec2 size) {
  setAnchors(anchor);
  pivot = anchor;
  this->size = size;
  setPosition(position);
}

void Box::stretch(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  setOffsets({}, {});
}

// The inverse of `offsetMin` and `offsetMax`. It uses the current pivot, so set that first.
void Box::setOffsets(Vec2 min, Vec2 max) {
  size = max - min;
  setPosition(min + size * pivot);
}

// Undoes `extent = span + size`: in a parent 400 wide with anchors at 0 and 1, an extent of 300
// stores a size of -100.
void Box::resize(Vec2 extent) { size = extent - parentPlacement(object()).rect.size() * (anchorMax - anchorMin); }

Placement Box::placement() const { return locate(object()).placement; }

Placement Box::placementWithin(const Placement& parent) const {
  const Vec2 span = parent.rect.size() * (anchorMax - anchorMin);
  const Vec2 extent = span + size;
  const Vec2 anchorPoint = parent.rect.min + parent.rect.size() * anchorMin + span * pivot;
  const Quat rotation = object().localRotation();
  const Vec3 scale = object().localScale();
  const Vec3 right = rotation * Vec3(scale.x, 0, 0);
  const Vec3 up = rotation * Vec3(0, scale.y, 0);
  return {.rect = {-extent * pivot, extent * (Vec2(1) - pivot)},
          .origin = parent.toScreen(anchorPoint + position()),
          .xAxis = parent.xAxis * right.x + parent.yAxis * right.y,
          .yAxis = parent.xAxis * up.x + parent.yAxis * up.y};
}

void Box::moveOnScreen(Vec2 pixels) {
  Placement parent = parentPlacement(object());
  // `pixels` is a distance, not a point, so the parent's origin must not be subtracted from it.
  parent.origin = {};
  const Vec2 movement = parent.toLocal(pixels);
  if (std::isfinite(movement.x)) setPosition(position() + movement);
}

Rect Box::rectIn(const Box& space) const {
  const Placement own = placement();
  const Placement other = space.placement();
  // Goes by way of screen pixels, so the two boxes need not share a branch.
  return aroundCorners(own.rect, [&](Vec2 corner) { return other.toLocal(own.toScreen(corner)); });
}

}  // namespace lumbreck::ui
