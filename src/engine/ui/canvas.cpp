/*
 * Keeps the list of canvases and turns canvas units into screen pixels. Canvases join the list as
 * they wake, and `inDrawingOrder` filters and sorts it afresh on each call, using `rootOf` to
 * leave out nested ones.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::ui {
namespace {

/// Every canvas that has woken, oldest first.
PerRun<std::vector<Ref<Canvas>>> canvases;

}  // namespace

float Scaler::pixelsPerUnit(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / reference;
  switch (mode) {
    case Mode::Fit: return std::min(ratio.x, ratio.y);
    // On a 2400 by 1080 screen with a 1920 by 1080 reference the ratios are 1.25 and 1, so a
    // `match` of 0.5 gives about 1.118, where `Fit` gives 1.
    case Mode::Match: return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    case Mode::Pixels: break;
  }
  return 1;
}

Ref<Canvas> Canvas::rootOf(const SceneObject& object) {
  const Ref<SceneObject> parent = object.parent();
  // Asks the ancestors first, so the canvas nearest the top wins over the object's own.
  const Ref<Canvas> outer = parent ? rootOf(*parent) : nullptr;
  return outer ? outer : object.get<Canvas>();
}

float Canvas::scaleFactor() const { return rootOf(object())->scaler.pixelsPerUnit(Screen::size()); }

Placement Canvas::screenPlacement() const {
  const float scale = scaler.pixelsPerUnit(Screen::size());
  const Vec2 half = Screen::size() * 0.5f;
  return {.rect = {-half / scale, half / scale}, .origin = half, .xAxis = {scale, 0}, .yAxis = {0, scale}};
}

std::vector<Canvas*> Canvas::inDrawingOrder() {
  std::vector<Canvas*> shown;
  for (const Ref<Canvas>& canvas : *canvases) {
    if (canvas && canvas->isRunning() && rootOf(canvas->object()) == canvas) shown.push_back(canvas.get());
  }
  // The sort must be stable to keep equal orders in waking order.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return shown;
}

void Canvas::onWake() {
  std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  canvases->emplace_back(this);
}

void SafeArea::refresh() {
  const Rect area = Screen::safeArea();
  // Anchors are fractions of the parent: a 100 pixel notch atop a screen 2000 high puts the upper
  // one at 0.95.
  Box::of(object()).stretch(area.min / Screen::size(), area.max / Screen::size());
}

}  // namespace lumbreck::ui
