// The fixture for tests that need a running engine and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace lumbreck {

/// Starts a fresh engine, collects the log, and fails the test if it ends with faults it did not expect.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void runFrames(int count = 1);
  /// Runs whole frames for that much real time.
  void runSeconds(float realSeconds);
  /// Whether any line so far, of any level, contains `text`.
  bool logged(std::string_view text) const;

  std::vector<std::string> logLines;
  std::optional<Engine> engine;
  float frameSeconds = 1 / 60.f;
  int expectedFaults = 0;
};

}  // namespace lumbreck
