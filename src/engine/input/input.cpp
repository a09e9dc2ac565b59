/*
 * Turns queued device reports into input that changes only as a frame begins. InputFeed stores
 * each report as a function; beginFrame clears the last frame's changes, then applies reports in
 * order until one returns false, and that one stays at the front for the next frame. Touches and
 * switches refuse a change that would hide an earlier one in the same frame. The first touch in
 * the list also drives the pointer and the primary button, so code written for a mouse works with
 * fingers.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr int kMouseButtonCount = 3;

/// A key or button. It changes at most once a frame, so that the shortest tap is still seen.
struct Switch {
  bool held = false;
  bool changed = false;

  bool trySet(bool down) {
    // A repeated report, such as a key that repeats while held, is used up without counting as a
    // change.
    if (down == held) return true;
    // A press and release reported together are split: the press shows in this frame and the
    // release waits for the next.
    if (changed) return false;
    held = down;
    changed = true;
    return true;
  }
};

/// Applies one thing that the device reported; false when it has to wait for the next frame.
using Report = std::function<bool()>;

struct State {
  std::deque<Report> reports;
  std::vector<Touch> touches;
  std::array<Switch, kMouseButtonCount> buttons;
  std::array<Switch, kKeyCount> keys;
  Vec2 pointer;
  Vec2 pointerDelta;
  Vec2 scroll;
  std::string typedText;
  std::map<std::string, float, std::less<>> axes;
};

PerRun<State> state;

Switch& switchOf(MouseButton button) { return state->buttons[static_cast<int>(button)]; }
Switch& switchOf(Key key) { return state->keys[static_cast<int>(key)]; }

Touch* touchOf(int finger) {
  for (Touch& touch : state->touches) {
    if (touch.finger == finger) return &touch;
  }
  return nullptr;
}

bool isFirst(const Touch& touch) { return &touch == state->touches.data(); }

void movePointer(Vec2 position) {
  state->pointerDelta += position - state->pointer;
  state->pointer = position;
}

bool beginTouch(int finger, Vec2 position) {
  // A second press of a finger that is still down is dropped. If its earlier touch has just ended,
  // the press waits until that touch has been removed.
  if (const Touch* earlier = touchOf(finger)) return !earlier->isOver();
  if (state->touches.empty()) {
    // A finger lands rather than travels, so this is no movement of the pointer.
    state->pointer = position;
    state->pointerDelta = {};
    switchOf(MouseButton::Primary).trySet(true);
  }
  state->touches.push_back({.finger = finger, .position = position});
  return true;
}

bool moveTouch(int finger, Vec2 position) {
  Touch* touch = touchOf(finger);
  if (!touch) {
    // A mouse with no button down still moves the pointer; moves of other unknown fingers are
    // dropped.
    if (finger == InputFeed::kMouseFinger && state->touches.empty()) movePointer(position);
    return true;
  }
  if (position == touch->position) return true;
  // The Began phase has to last a whole frame, so a move waits rather than overwrite it.
  if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
  touch->phase = TouchPhase::Moved;
  // Moves within one frame add up: from 10 to 13 and then to 18 gives a delta of 8.
  touch->delta += position - touch->position;
  touch->position = position;
  if (isFirst(*touch)) movePointer(position);
  return true;
}

bool endTouch(int finger) {
  Touch* touch = touchOf(finger);
  if (!touch || touch->isOver()) return true;
  // Began and Moved each get a frame of their own before the end. A press, a move and a release
  // reported together therefore show as Began, Moved and Ended in three successive frames.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = TouchPhase::Ended;
  if (isFirst(*touch)) switchOf(MouseButton::Primary).trySet(false);
  return true;
}

// This runs as the first report after forgetLastFrame, so no switch has changed yet and each
// trySet succeeds.
bool letGoOfEverything() {
  for (Touch& touch : state->touches) touch.phase = TouchPhase::Cancelled;
  for (Switch& button : state->buttons) button.trySet(false);
  for (Switch& key : state->keys) key.trySet(false);
  return true;
}

void forgetLastFrame() {
  // Ended and cancelled touches go here, after one frame in which the game could see them.
  std::erase_if(state->touches, [](const Touch& touch) { return touch.isOver(); });
  for (Touch& touch : state->touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  // When the first finger has lifted, the next one takes over the pointer. Setting the position
  // directly keeps that jump out of pointerDelta.
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
  for (Switch& button : state->buttons) button.changed = false;
  for (Switch& key : state->keys) key.changed = false;
  state->pointerDelta = {};
  state->scroll = {};
  state->typedText.clear();
}

float eitherHeld(Key one, Key other) { return Input::isHeld(one) || Input::isHeld(other) ? 1 : 0; }

}  // namespace

std::span<const Touch> Input::touches() { return state->touches; }
Vec2 Input::pointer() { return state->pointer; }
Vec2 Input::pointerDelta() { return state->pointerDelta; }
Vec2 Input::scroll() { return state->scroll; }
const std::string& Input::typedText() { return state->typedText; }

bool Input::isHeld(MouseButton button) { return switchOf(button).held; }
bool Input::wentDown(MouseButton button) { return switchOf(button).changed && isHeld(button); }
bool Input::wentUp(MouseButton button) { return switchOf(button).changed && !isHeld(button); }
bool Input::isHeld(Key key) { return switchOf(key).held; }
bool Input::wentDown(Key key) { return switchOf(key).changed && isHeld(key); }
bool Input::wentUp(Key key) { return switchOf(key).changed && !isHeld(key); }

float Input::axis(std::string_view name) {
  if (name == "Mouse X") return state->pointerDelta.x * kAxisPerPixel;
  if (name == "Mouse Y") return state->pointerDelta.y * kAxisPerPixel;
  // Opposite keys held together cancel out to 0.
  if (name == "Horizontal") return eitherHeld(Key::Right, Key::D) - eitherHeld(Key::Left, Key::A);
  if (name == "Vertical") return eitherHeld(Key::Up, Key::W) - eitherHeld(Key::Down, Key::S);
  // The names above are matched first, so a value from setAxis is read only for other names. It
  // stays until it is set again or the run is reset.
  const auto found = state->axes.find(name);
  return found == state->axes.end() ? 0 : found->second;
}

void Input::setAxis(std::string_view name, float value) { state->axes.insert_or_assign(std::string(name), value); }

void InputFeed::press(Vec2 position, int finger) {
  // The report captures its arguments by value and looks at the touches only when it is applied.
  state->reports.emplace_back([=] { return beginTouch(finger, position); });
}

void InputFeed::move(Vec2 position, int finger) {
  state->reports.emplace_back([=] { return moveTouch(finger, position); });
}

void InputFeed::release(int finger) {
  state->reports.emplace_back([=] { return endTouch(finger); });
}

void InputFeed::button(MouseButton button, bool down) {
  state->reports.emplace_back([=] { return switchOf(button).trySet(down); });
}

void InputFeed::key(Key key, bool down) {
  state->reports.emplace_back([=] { return switchOf(key).trySet(down); });
}

void InputFeed::scroll(Vec2 notches) {
  state->reports.emplace_back([=] {
    state->scroll += notches;
    return true;
  });
}

void InputFeed::text(std::string_view typed) {
  state->reports.emplace_back([text = std::string(typed)] {
    state->typedText += text;
    return true;
  });
}

// Reports still waiting are thrown away, since letting go makes them pointless; later ones queue
// behind it.
void InputFeed::cancelAll() { state->reports.assign(1, letGoOfEverything); }

// A waiting report holds back all those behind it, even for other keys or fingers, which keeps
// them in the order they arrived.
void InputFeed::beginFrame() {
  forgetLastFrame();
  while (!state->reports.empty() && state->reports.front()()) state->reports.pop_front();
}

}  // namespace lumbreck
