/*
 * Feeds the game random input until a given stretch of simulated time is over. Each act draws one
 * habit by its share, carries it out through the player and then pauses for a moment. Targets are
 * mostly the centres of live controls, with those that would interrupt or leave a level usually
 * struck from the choice. Fingers go up through lift, which keeps them from confirming a quit. All
 * chance comes from one seeded generator, so adding or reordering draws changes the whole run that
 * a seed gives.
 */
#include "playtest/monkey/monkey.h"

#include <array>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "playtest/monkey/live_controls.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr float kLiveControlShare = 0.8f;
/// How often a control that would stop or leave the level is considered at all; otherwise no level would get far.
constexpr float kInterruptingShare = 0.1f;
constexpr float kLeavingShare = 0.01f;
constexpr float kLongestPauseSeconds = 0.6f;
constexpr float kLongestHoldSeconds = 1;
constexpr std::array kKeys{Key::Escape, Key::Space, Key::J, Key::K, Key::L, Key::F, Key::Enter, Key::Backspace};

bool interruptsLevel(const ui::VisibleElement& control) {
  return isNamedLike(control, {"pause", "restart", "retry", "replay"});
}

bool leavesLevel(const ui::VisibleElement& control) { return isNamedLike(control, {"menu", "home", "back"}); }

class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  void act() {
    struct Habit {
      float share;
      void (Monkey::*action)();
    };
    // The shares add up to 1; a new habit has to take its share from the others.
    static constexpr std::array kHabits{Habit{0.6f, &Monkey::tap},   Habit{0.1f, &Monkey::hold},
                                        Habit{0.18f, &Monkey::drag}, Habit{0.04f, &Monkey::pinch},
                                        Habit{0.06f, &Monkey::type}, Habit{0.02f, &Monkey::leaveAndReturn}};
    float roll = random_.unit();
    for (const Habit& habit : kHabits) {
      // A roll of 0.65 leaves 0.05 after tap and falls below zero at hold, so hold is chosen.
      // Should rounding keep it at zero or above to the end, the act is just a pause.
      roll -= habit.share;
      if (roll >= 0) continue;
      (this->*habit.action)();
      break;
    }
    player_.wait(random_.range(0, kLongestPauseSeconds));
  }

 private:
  void tap() {
    player_.press(target());
    lift(0);
  }

  void hold() {
    player_.press(target());
    player_.wait(random_.range(0, kLongestHoldSeconds));
    lift(0);
  }

  void drag() {
    const Vec2 from = target();
    const Vec2 to = anywhere();
    const int steps = random_.rangeInt(2, 30);
    player_.press(from);
    for (int step = 1; step <= steps; ++step) {
      // Moves in equal parts and ends exactly on the goal: with 4 steps at a quarter, half, three
      // quarters and the whole way.
      player_.move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    lift(0);
  }

  void pinch() {
    // Separate loops keep both fingers down together; a single loop would make two short drags one
    // after the other.
    for (const int finger : {0, 1}) player_.press(target(), finger);
    for (const int finger : {0, 1}) player_.move(anywhere(), finger);
    for (const int finger : {0, 1}) lift(finger);
  }

  void type() {
    const Key key = random_.pick(kKeys);
    player_.holdKey(key, random_.range(0, kLongestHoldSeconds));
  }

  void leaveAndReturn() {
    player_.game().application().setInBackground(true);
    player_.wait(random_.range(0, kLongestHoldSeconds));
    player_.game().application().setInBackground(false);
    // Gives the game a frame in the foreground before the next input.
    player_.waitFrame();
  }

  /// A quit panel can come up under a finger that is already on its way, so that finger slides off first.
  void lift(int finger) {
    for (const Touch& touch : Input::touches()) {
      // Asked at the moment of lifting, because what lies under the finger may have changed since
      // it was pressed.
      if (touch.finger != finger || !confirmsQuitting(touch.position)) continue;
      player_.move({}, finger);
      break;
    }
    player_.release(finger);
  }

  // Subtracting 1 keeps the point within the last pixel. The braces guarantee that x is drawn
  // before y, which a seed needs to give the same points.
  Vec2 anywhere() { return (Screen::size() - 1.f) * Vec2{random_.unit(), random_.unit()}; }

  Vec2 target() {
    if (!random_.chance(kLiveControlShare)) return anywhere();
    std::vector<ui::VisibleElement> controls = liveControls();
    // A pause button stays in the choice in 0.8 * 0.1 = 8 % of calls and a menu button in 0.8 %. A
    // name that fits both lists must pass both draws. Points from anywhere() can still hit either.
    if (!random_.chance(kInterruptingShare)) std::erase_if(controls, interruptsLevel);
    if (!random_.chance(kLeavingShare)) std::erase_if(controls, leavesLevel);
    return controls.empty() ? anywhere() : random_.pick(controls).rect.center();
  }

  Player& player_;
  Random random_;
};

}  // namespace

void playLikeAMonkey(Player& player, float seconds, std::uint64_t seed) {
  Monkey monkey(player, seed);
  const double end = player.game().elapsedSeconds() + seconds;
  // The time is checked between acts, so the last one may run past the end.
  while (player.game().elapsedSeconds() < end) {
    monkey.act();
    // Checked after each act, so that the error comes close to the input that caused it.
    if (Device::isQuitting()) throw PlayError("the game quit under the monkey");
  }
}

}  // namespace lumbreck
