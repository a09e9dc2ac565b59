// Tables that say what to do at a trigger with a given tag.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kAiTrainTag = "AiTrainColMulti";
inline constexpr std::string_view kRoadCarTag = "Traffic";

template <class Action>
struct TagRule {
  std::string_view tag;
  Action action;
};

/// The action for the tag of `other`, or null.
template <class Action, std::size_t Count>
Action actionFor(const TagRule<Action> (&rules)[Count], const Collider& other) {
  for (const TagRule<Action>& rule : rules) {
    if (other.object().hasTag(rule.tag)) return rule.action;
  }
  return nullptr;
}

/// Empty for an index outside the list, which a level with more triggers than entries would ask for.
template <class T>
Ref<T> entryAt(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace lumbreck
