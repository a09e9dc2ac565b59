/*
 * Holds the first failure of a run: Set fills reason and tip while the reason is empty, which
 * MissionCompleteMsg reads as not failed, and Clear empties both again.
 */
#include "game/missions/mission_fail_reason.h"

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

PerRun<std::string> reason;
PerRun<std::string> tip;

}  // namespace

void MissionFailReason::Set(const FailureText& failure) {
  if (!reason->empty()) return;
  *reason = failure.reason;
  *tip = failure.tip;
}

void MissionFailReason::Clear() {
  reason->clear();
  tip->clear();
}

const std::string& MissionFailReason::Reason() { return *reason; }

const std::string& MissionFailReason::Tip() { return *tip; }

}  // namespace lumbreck
