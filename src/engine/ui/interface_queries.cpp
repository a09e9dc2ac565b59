/*
 * Answers what lies under a point and what can be seen, by walking the canvases in drawing order.
 * Touch queries keep the last graphic that is hit, then look from its object for a handler. The
 * list of visible elements is built in one pass, in which a control is entered before the texts
 * inside it, so that a text can lend its caption to an entry already there.
 */
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/handlers.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/walk.h"

namespace lumbreck::ui {
namespace {

/// Fainter than this, a text does not count as shown.
constexpr float kFaintestAlpha = 0.02f;

// Both alphas count: a text of 0.1 in a branch of 0.1 comes to 0.01 and yields no caption.
std::string captionOf(const Element& element) {
  const auto* text = dynamic_cast<const Text*>(element.graphic);
  return text && text->color.a * element.branch.alpha >= kFaintestAlpha ? text->shownText() : std::string();
}

// Searches from the newest entry back, so the latest listed control around the text is found
// first. It stops there even if that control already has a caption, and an outer control does not
// receive the text instead.
void lendCaption(std::vector<VisibleElement>& elements, const SceneObject& textObject, const std::string& caption) {
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    if (!element->isControl || !textObject.isWithin(*element->object)) continue;
    if (element->caption.empty()) element->caption = caption;
    return;
  }
}

}  // namespace

Ref<Graphic> graphicAt(Vec2 point) {
  Graphic* topmost = nullptr;
  walkCanvases(Sense::Touch, [&](const Element& element) {
    if (!element.graphic || !element.graphic->takesTouches || !element.branch.clip.contains(point)) return;
    // The clip is tested on screen but the box in its own coordinates, so a turned box is hit by
    // its real outline.
    const Placement& placement = element.branch.placement;
    if (placement.rect.contains(placement.toLocal(point))) topmost = element.graphic;
  });
  return topmost;
}

Ref<SceneObject> controlAt(Vec2 point) {
  const Ref<Graphic> graphic = graphicAt(point);
  if (!graphic) return {};
  // A press handler wins over a drag listener, even if the listener is the nearer of the two.
  const Ref<SceneObject> pressed = nearestWith<PressHandler>(graphic->object());
  return pressed ? pressed : nearestWith<DragListener>(graphic->object());
}

std::vector<VisibleElement> visibleElements() {
  std::vector<VisibleElement> elements;
  walkCanvases(Sense::Sight, [&elements](const Element& element) {
    const Rect rect = intersection(element.branch.placement.screenRect(), element.branch.clip);
    // Used for the test alone; the entry keeps `rect`, which may reach beyond the screen.
    const Vec2 onScreen = intersection(rect, {{}, Screen::size()}).size();
    if (onScreen.x <= 0 || onScreen.y <= 0) return;
    if (runningHandlerOn<PressHandler>(element.object) || runningHandlerOn<DragListener>(element.object)) {
      // A handler that is not a `Control` has no usable state to ask for, and counts as
      // interactable.
      const Control* control = runningHandlerOn<Control>(element.object);
      elements.push_back({element.object, {}, rect, true, !control || control->isUsable()});
    }
    if (const std::string caption = captionOf(element); !caption.empty()) {
      lendCaption(elements, element.object, caption);
      elements.push_back({element.object, caption, rect});
    }
  });
  return elements;
}

}  // namespace lumbreck::ui
