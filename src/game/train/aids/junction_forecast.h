// Whether the train is going to take a junction that the level requires, from how things stand now.
#pragma once

#include "game/train/rules/junction_side.h"

namespace lumbreck {

struct RequiredJunction {
  /// Its place in the mission manager's list.
  int index = 0;
  JunctionSide side = JunctionSide::Left;
};

struct JunctionState {
  bool switchIsOn = false;
  int triggersPassed = 0;
  JunctionSide chosenSide = JunctionSide::Left;
  /// Choosing the junction's side would still arm the junction whose trigger was passed last.
  bool windowIsOpen = false;
};

enum class JunctionForecast { Taken, MissedForNow, MissedForGood };

constexpr JunctionForecast forecastFor(const RequiredJunction& junction, const JunctionState& state) {
  if (state.switchIsOn) return JunctionForecast::Taken;
  if (state.triggersPassed <= junction.index) {
    return state.chosenSide == junction.side ? JunctionForecast::Taken : JunctionForecast::MissedForNow;
  }
  const bool recoverable = state.triggersPassed == junction.index + 1 && state.windowIsOpen;
  return recoverable ? JunctionForecast::MissedForNow : JunctionForecast::MissedForGood;
}

}  // namespace lumbreck
