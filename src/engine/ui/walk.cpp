/*
 * Goes through the canvases in drawing order and down through their active descendants, a parent
 * before its children, calling the visitor for what can be seen or touched. Inherited state
 * travels as a Branch passed by value, so a change made for one child never reaches its siblings.
 * An object that fails the test for the chosen sense ends the walk for everything below it too.
 */
#include "engine/ui/walk.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"

namespace lumbreck::ui {
namespace {

/// An object's interface components, found in one pass. All but the box and the canvas are running.
struct Parts {
  const Box* box = nullptr;
  Graphic* graphic = nullptr;
  const Control* control = nullptr;
  const Group* group = nullptr;
  const Canvas* canvas = nullptr;
  const Clip* clip = nullptr;
  const VertexEffect* effect = nullptr;
};

// Fails both when the slot is filled and when the type differs, so the first component of a type
// wins and a later one is tried against the remaining slots.
template <class T>
bool take(T*& slot, Component& component) {
  if (slot) return false;
  slot = dynamic_cast<T*>(&component);
  return slot != nullptr;
}

Parts partsOf(const SceneObject& object) {
  Parts parts;
  for (const auto& owned : object.components()) {
    Component& component = *owned;
    if (take(parts.box, component)) continue;
    const bool taken = component.isRunning() &&
                       (take(parts.graphic, component) || take(parts.control, component) ||
                        take(parts.group, component) || take(parts.clip, component) || take(parts.effect, component));
    // Canvases are taken even when not running, so that descend() can stop at a switched-off one.
    if (!taken) take(parts.canvas, component);
  }
  return parts;
}

void scaleAboutMiddle(Placement& placement, float factor) {
  // With the middle at 50, the origin at 0 and a factor of 0.9, the origin moves to 5, which keeps
  // the middle in place.
  placement.origin = lerpUnclamped(placement.toScreen(placement.rect.center()), placement.origin, factor);
  placement.xAxis *= factor;
  placement.yAxis *= factor;
}

struct Walk {
  Sense sense;
  const std::function<void(const Element&)>& visit;
  const Canvas& root;

  void descend(SceneObject& object, Branch branch) const {
    const Parts parts = partsOf(object);
    if (parts.canvas && !parts.canvas->isRunning()) return;
    // The root canvas arrives with its screen placement already worked out; applying its box again
    // would place it twice.
    if (parts.box && parts.canvas != &root) branch.placement = parts.box->placementWithin(branch.placement);
    if (parts.control && sense == Sense::Sight && parts.control->drawnScale() != 1) {
      scaleAboutMiddle(branch.placement, parts.control->drawnScale());
    }
    if (parts.canvas) branch.takesTouches &= parts.canvas->takesTouches;
    if (parts.group) {
      branch.alpha *= clamp01(parts.group->alpha);
      branch.takesTouches &= parts.group->takesTouches;
    }
    // Alpha counts only for sight, so a fully faded object can still be touched.
    if (sense == Sense::Sight ? branch.alpha <= 0 : !branch.takesTouches) return;

    visit({object, branch, parts.graphic, parts.effect});
    // Narrowed after the visit, so a clip cuts its children but not its own graphic.
    if (parts.clip) branch.clip = intersection(branch.clip, branch.placement.screenRect());
    for (SceneObject* child : object.children()) {
      if (child->isActive()) descend(*child, branch);
    }
  }
};

}  // namespace

void walkCanvases(Sense sense, const std::function<void(const Element&)>& visit) {
  for (const Canvas* canvas : Canvas::inDrawingOrder()) {
    Walk{sense, visit, *canvas}.descend(canvas->object(), {canvas->screenPlacement()});
  }
}

Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rectangles that do not meet give an empty one, not a negative size: 0..10 and 20..30 become
  // 20..20.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace lumbreck::ui
