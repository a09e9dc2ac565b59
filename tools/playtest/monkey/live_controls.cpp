/*
 * Filters the interface's visible elements down to those that a tap at their centre would really
 * reach. The same hit test, controlAt, decides both whether a control is covered and whether a
 * point would confirm quitting.
 */
#include "playtest/monkey/live_controls.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

bool isLiveControl(const ui::VisibleElement& element) {
  const Vec2 middle = element.rect.center();
  if (!element.isControl || !element.interactable || !Rect{{}, Screen::size()}.contains(middle)) return false;
  // A control under a panel fails here, because the hit test returns whatever lies on top.
  return ui::controlAt(middle) == element.object && element.object->name() != kConfirmQuitName;
}

}  // namespace

bool confirmsQuitting(Vec2 point) {
  const Ref<SceneObject> control = ui::controlAt(point);
  // There may be no control at the point at all, hence the check before the name.
  return control && control->name() == kConfirmQuitName;
}

std::vector<ui::VisibleElement> liveControls() {
  std::vector<ui::VisibleElement> elements = ui::visibleElements();
  std::erase_if(elements, [](const ui::VisibleElement& element) { return !isLiveControl(element); });
  return elements;
}

bool isNamedLike(const ui::VisibleElement& control, std::initializer_list<std::string_view> words) {
  const std::string name = lowerCase(control.object->name());
  // Matches anywhere in the name: "PauseBtn" becomes "pausebtn" and contains "pause", but
  // "Background" contains "back" too.
  return std::ranges::any_of(words, [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace lumbreck
