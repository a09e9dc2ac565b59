/*
 * Keeps a single counter that callers raise by one and compare with earlier readings.
 */
#include "engine/scene/scene_changes.h"

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

PerRun<std::uint64_t> changes;

}  // namespace

std::uint64_t SceneChanges::count() { return changes; }
void SceneChanges::note() { ++*changes; }

}  // namespace lumbreck
