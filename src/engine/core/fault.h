// Faults: exceptions that escape game code. The engine logs and counts them and goes on; normal play has none.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace lumbreck {

struct Faults {
  /// How many there have been in this run.
  static int count();
  /// Logs and counts the exception being handled. `culprit` may be gone or none.
  static void reportCurrent(ObjectId culprit, std::string_view activity);

  /// Runs `call`, turning an exception into a fault. Returns whether it got through.
  template <class Call>
  static bool guard(ObjectId culprit, std::string_view activity, Call&& call) {
    try {
      call();
      return true;
    } catch (...) {
      reportCurrent(culprit, activity);
      return false;
    }
  }
};

}  // namespace lumbreck
