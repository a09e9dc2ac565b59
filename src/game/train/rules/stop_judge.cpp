/*
 * Keeps the enabled judges of this run in one list: enabling appends and disabling erases, so the
 * last entry is the one enabled most recently.
 */
#include "game/train/rules/stop_judge.h"

#include "engine/core/per_run.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

PerRun<std::vector<Ref<StopJudge>>> judges;

}  // namespace

Ref<StopJudge> StopJudge::ForCollider(const Collider& trigger) {
  if (const auto own = trigger.object().get<StopJudge>()) return own;
  // Reached only when the trigger has no judge of its own; if several watch it, the one enabled
  // first wins.
  for (const Ref<StopJudge>& judge : *judges) {
    if (judge->watches(trigger.object())) return judge;
  }
  return nullptr;
}

Ref<StopJudge> StopJudge::Instance() { return judges->empty() ? nullptr : judges->back(); }

const std::vector<Ref<StopJudge>>& StopJudge::running() { return *judges; }

void StopJudge::onEnable() { judges->emplace_back(this); }

void StopJudge::onDisable() { std::erase(*judges, Ref<StopJudge>(this)); }

}  // namespace lumbreck
