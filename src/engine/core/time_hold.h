// Stops game time from outside the game, whatever the game does with its time scale meanwhile.
#pragma once

namespace lumbreck {

/// Game time stands still while any of these lives; real time runs on.
class TimeHold {
 public:
  TimeHold();
  TimeHold(const TimeHold&) = delete;
  TimeHold& operator=(const TimeHold&) = delete;
  ~TimeHold();
};

}  // namespace lumbreck
