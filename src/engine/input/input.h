// What the player is doing in this frame: touches, the pointer, keys and named axes.
//
// Positions are screen pixels from the bottom left. The primary mouse button is a finger and the first finger is the
// pointer, so each shows up in both forms. A press and its release never fall in the same frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/input/key.h"

namespace lumbreck {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };
enum class MouseButton : std::uint8_t { Primary, Secondary, Middle };

struct Touch {
  /// The same from a touch's beginning to its end.
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// The movement in this frame.
  Vec2 delta;

  bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct Input {
  /// Oldest first; a touch is listed for the last time in the frame in which it ends.
  static std::span<const Touch> touches();

  /// The first touch, or else the mouse.
  static Vec2 pointer();
  static Vec2 pointerDelta();
  /// Notches of the wheel in this frame; up is positive.
  static Vec2 scroll();

  static bool isHeld(MouseButton button);
  static bool wentDown(MouseButton button);
  static bool wentUp(MouseButton button);
  static bool isHeld(Key key);
  static bool wentDown(Key key);
  static bool wentUp(Key key);
  /// The UTF-8 text typed in this frame.
  static const std::string& typedText();

  /// "Mouse X" and "Mouse Y" are a tenth of the pointer's movement; "Horizontal" and "Vertical" are −1, 0 or 1 from
  /// the arrows or WASD. Any other axis is what `setAxis` last made it, at first 0.
  static float axis(std::string_view name);
  /// How an on-screen joystick offers its position.
  static void setAxis(std::string_view name, float value);
};

/// The device's side of `Input`. What is fed shows, in order, from the next frame on.
struct InputFeed {
  /// The finger that the primary mouse button stands for.
  static constexpr int kMouseFinger = 0;

  static void press(Vec2 position, int finger = kMouseFinger);
  /// For the mouse this also works with no button down.
  static void move(Vec2 position, int finger = kMouseFinger);
  static void release(int finger = kMouseFinger);
  /// For the secondary and middle buttons.
  static void button(MouseButton button, bool down);
  static void scroll(Vec2 notches);
  static void key(Key key, bool down);
  static void text(std::string_view typed);
  /// Cancels every touch and lets go of every key, as when the application leaves the screen.
  static void cancelAll();

  /// The engine calls this first in every frame.
  static void beginFrame();
};

}  // namespace lumbreck
