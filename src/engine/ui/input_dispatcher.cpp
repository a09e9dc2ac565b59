/*
 * Turns the frame's mouse and touches into calls on press, drag, hover and wheel handlers. A
 * finger that lands on a graphic gets a `Contact`, which keeps its targets from `begin` through
 * `follow` to `end`, wherever the finger moves. A drag may take the press away from another
 * object; otherwise lifting the finger brings a pointer up and perhaps a click. Handlers can
 * disable the dispatcher while it works, so its own state is updated before they are called.
 */
#include "engine/ui/input_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/interface.h"

namespace lumbreck::ui {
namespace {

constexpr float kDeliberateDragPixels = 10;

/// The running ones, oldest first.
PerRun<std::vector<Ref<InputDispatcher>>> dispatchers;

Ref<SceneObject> objectAt(Vec2 point) {
  const Ref<Graphic> graphic = graphicAt(point);
  return graphic ? &graphic->object() : nullptr;
}

bool startsDrag(const SceneObject& target, const Pointer& pointer) {
  const DragListener* listener = runningHandlerOn<DragListener>(target);
  // Measured from where the press began, so a slow finger also gets there in the end.
  return listener && (!listener->waitsForDeliberateDrag() ||
                      distance(pointer.position, pointer.pressPosition) >= kDeliberateDragPixels);
}

}  // namespace

Ref<InputDispatcher> InputDispatcher::current() { return dispatchers->empty() ? nullptr : dispatchers->front(); }

void InputDispatcher::dispatch() {
  // A handler may switch the dispatcher off, so each step asks for it afresh.
  if (current()) current()->followMouse();
  for (const Touch& touch : Input::touches()) {
    if (!current()) return;
    if (touch.phase == TouchPhase::Began) {
      current()->begin(touch);
    } else if (touch.phase != TouchPhase::Stationary) {
      current()->follow(touch);
    }
  }
}

void InputDispatcher::onEnable() { dispatchers->emplace_back(this); }

void InputDispatcher::onDisable() {
  // Leaves the list first, so handlers called below no longer find this dispatcher as `current()`.
  std::erase(*dispatchers, Ref<InputDispatcher>(this));
  // Emptied before the handlers run, and ended without a click.
  for (const Contact& contact : std::exchange(*contacts_, {})) end(contact, false);
  tell(std::exchange(hovered_, {}), &HoverHandler::onPointerExit);
}

void InputDispatcher::begin(const Touch& touch) {
  const Ref<SceneObject> target = objectAt(touch.position);
  if (!target) return;
  // The two targets are sought separately: on a button in a scrolling list, the button is pressed
  // and the list may be dragged.
  const Contact contact{.pointer = {touch.finger, touch.position, {}, touch.position},
                        .pressed = nearestWith<PressHandler>(target),
                        .dragged = nearestWith<DragListener>(target)};
  contacts_->push_back(contact);
  tell(contact.pressed, &PressHandler::onPointerDown, contact.pointer);
}

void InputDispatcher::follow(const Touch& touch) {
  const auto found = std::find_if(contacts_->begin(), contacts_->end(),
                                  [&touch](const Contact& contact) { return contact.pointer.finger == touch.finger; });
  // A finger that came down on nothing has no contact and stays ignored, even if it slides onto a
  // control.
  if (found == contacts_->end()) return;
  // Out of the list while handlers run, since they may empty it.
  Contact contact = *found;
  contacts_->erase(found);
  contact.pointer.delta = touch.position - contact.pointer.position;
  contact.pointer.position = touch.position;
  if (contact.pointer.delta != Vec2()) drag(contact);
  // If a handler disabled this dispatcher, `onDisable` could not see the contact taken out above,
  // so it is ended here. A touch that is over without having `Ended` brings no click.
  if (touch.isOver() || !isRunning()) {
    end(contact, touch.phase == TouchPhase::Ended);
  } else {
    contacts_->push_back(contact);
  }
}

void InputDispatcher::drag(Contact& contact) {
  if (!contact.isDragging) {
    if (!contact.dragged || !startsDrag(*contact.dragged, contact.pointer)) return;
    contact.isDragging = true;
    // A list that starts to scroll releases the button under the finger, and the emptied target
    // rules out a click later. An object that is both, such as a slider, keeps its press, which it
    // needs to go on following the finger.
    if (contact.pressed != contact.dragged) {
      tell(std::exchange(contact.pressed, {}), &PressHandler::onPointerUp, contact.pointer);
    }
    tell(contact.dragged, &DragListener::onDragBegin, contact.pointer);
  }
  tell(contact.dragged, &DragListener::onDrag, contact.pointer);
}

void InputDispatcher::end(const Contact& contact, bool mayClick) {
  // Decided before `onPointerUp`, whose handlers may move or hide what is under the finger.
  const bool clicks =
      mayClick && contact.pressed && nearestWith<PressHandler>(objectAt(contact.pointer.position)) == contact.pressed;
  tell(contact.pressed, &PressHandler::onPointerUp, contact.pointer);
  if (clicks) tell(contact.pressed, &PressHandler::onPointerClick, contact.pointer);
  if (contact.isDragging) tell(contact.dragged, &DragListener::onDragEnd, contact.pointer);
}

void InputDispatcher::followMouse() {
  const Vec2 notches = Input::scroll();
  // The search for a target is skipped while the mouse rests, so hover changes only when it moves
  // or the wheel turns.
  if (Input::pointer() == lastPointer_ && notches == Vec2()) return;
  lastPointer_ = Input::pointer();
  const Ref<SceneObject> target = objectAt(lastPointer_);
  if (const Ref<SceneObject> hovered = nearestWith<HoverHandler>(target); hovered != hovered_) {
    tell(std::exchange(hovered_, hovered), &HoverHandler::onPointerExit);
    tell(hovered, &HoverHandler::onPointerEnter);
  }
  if (notches != Vec2()) tell(nearestWith<WheelHandler>(target), &WheelHandler::onWheel, notches);
}

}  // namespace lumbreck::ui
