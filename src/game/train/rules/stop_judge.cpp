#include "game/train/rules/stop_judge.h"

#include "engine/core/per_run.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

PerRun<std::vector<Ref<StopJudge>>> running;

}  // namespace

Ref<StopJudge> StopJudge::ForCollider(const Collider& trigger) {
  if (const auto own = trigger.object().get<StopJudge>()) return own;
  for (const Ref<StopJudge>& judge : *running) {
    if (judge->watches(trigger.object())) return judge;
  }
  return nullptr;
}

Ref<StopJudge> StopJudge::Instance() { return running->empty() ? nullptr : running->back(); }

void StopJudge::onEnable() { running->emplace_back(this); }

void StopJudge::onDisable() { std::erase(*running, Ref<StopJudge>(this)); }

}  // namespace lumbreck
