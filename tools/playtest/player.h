// A pair of hands and eyes. Everything a player does goes in as touches and keys, through the game's own hit-testing.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/input/key.h"
#include "engine/scene/scene_object.h"
#include "playtest/simulated_game.h"

namespace lumbreck {

/// Points are pixels from the bottom left, as everywhere in the engine. Every action runs the frames it takes, and
/// throws a `PlayError` when it cannot be done. A control's `name` is its object's name or its caption.
class Player {
 public:
  static constexpr float kUsualPatienceSeconds = 15;

  explicit Player(SimulatedGame& game) : game_(game) {}

  SimulatedGame& game() const { return game_; }

  // Looking

  /// The middle of that control, if a finger there would land on it.
  static std::optional<Vec2> reach(std::string_view name);
  static std::optional<Vec2> reach(const SceneObject& control);
  static bool canTap(std::string_view name) { return reach(name).has_value(); }
  /// Whether a text on the screen contains `text`, covered or not.
  static bool sees(std::string_view text);
  /// Where the main camera shows a point of the world.
  static Vec2 screenPointOf(Vec3 world);

  // Acting

  /// Fails if the control is hidden, off the screen or covered.
  void tap(std::string_view name, int finger = 0);
  void tap(const SceneObject& control, int finger = 0);
  /// Waits for the control to come within reach first.
  void tapWhenShown(std::string_view name, float longestSeconds = kUsualPatienceSeconds);
  void tapAt(Vec2 point, int finger = 0);
  /// Presses, moves in a straight line for that long, and releases.
  void drag(Vec2 from, Vec2 to, float seconds = 0.2f, int finger = 0);

  /// Each of these takes one frame. A finger stays down, while others act, until it is released.
  void press(Vec2 point, int finger = 0);
  void press(std::string_view name, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void release(int finger = 0);
  void holdKey(Key key, float seconds);

  // Waiting

  void waitFrame() { game_.runFrame(); }
  void wait(float seconds) { game_.wait(seconds); }
  /// Throws, naming `what`, if `condition` does not come to hold.
  void waitFor(std::string_view what, const std::function<bool()>& condition,
               float longestSeconds = kUsualPatienceSeconds);

 private:
  SimulatedGame& game_;
};

}  // namespace lumbreck
