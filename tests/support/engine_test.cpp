/*
 * Runs an engine in steps of fixed length and keeps its log lines for the test to search. The
 * listener writes into the fixture, so it is set before the engine starts and removed after the
 * engine has gone.
 */
#include "support/engine_test.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace lumbreck {

EngineTest::EngineTest() {
  Log::setThreshold(LogLevel::Info);
  Log::setListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  engine.emplace();
}

EngineTest::~EngineTest() {
  EXPECT_EQ(Faults::count(), expectedFaults) << testing::PrintToString(logLines);
  engine.reset();
  Log::setListener({});
  Log::setThreshold(LogLevel::Warning);
}

void EngineTest::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->runFrame(frameSeconds);
}

// At the default 1/60 of a second a frame, 0.5 seconds are 30 frames.
void EngineTest::runSeconds(float realSeconds) { runFrames(roundHalfAwayFromZero(realSeconds / frameSeconds)); }

bool EngineTest::logged(std::string_view text) const {
  return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace lumbreck
