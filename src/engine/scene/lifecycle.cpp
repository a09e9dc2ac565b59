#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

#include "engine/core/fault.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/sequence_runner.h"

namespace lumbreck {
namespace {

struct ListedHook {
  Component::Method method;
  std::string_view name;
};

ListedHook listedHook(Hook hook) {
  switch (hook) {
    case Hook::Step: return {&Component::onStep, "onStep"};
    case Hook::Frame: return {&Component::onFrame, "onFrame"};
    default: return {&Component::onAfterFrame, "onAfterFrame"};
  }
}

void call(Component& component, Component::Method method, std::string_view name) {
  Faults::guard(component.id(), name, [&] { (component.*method)(); });
}

/// The classes that a matcher is known to match, as lists of their components. A class is told by its first
/// component, so one that has none yet waits until it has.
struct Matched {
  std::vector<const std::vector<Component*>*> matching;
  std::vector<const std::vector<Component*>*> untold;
  std::size_t typesSeen = 0;
};

}  // namespace

// The running components that have one hook. Newcomers wait at the side and leavers stay in place until `settle`, so a
// hook may enable or disable anything while the list is being walked.
class Lifecycle::HookList {
 public:
  explicit HookList(Hook hook) : bit_(static_cast<std::uint8_t>(1U << static_cast<int>(hook))) {}

  void add(Component& component) {
    if (component.listedHooks_ & bit_) return;
    component.listedHooks_ |= bit_;
    newcomers_.push_back(&component);
  }

  const std::vector<Component*>& settle() {
    if (!newcomers_.empty()) {
      std::ranges::sort(newcomers_, runsBefore);
      const auto firstNew = members_.insert(members_.end(), newcomers_.begin(), newcomers_.end());
      std::inplace_merge(members_.begin(), firstNew, members_.end(), runsBefore);
      newcomers_.clear();
    }
    std::erase_if(members_, [this](Component* member) {
      if (!member->running_) member->listedHooks_ &= ~bit_;
      return !member->running_;
    });
    return members_;
  }

 private:
  std::uint8_t bit_;
  std::vector<Component*> members_;
  std::vector<Component*> newcomers_;
};

struct Lifecycle::State {
  std::uint64_t lastSerial = 0;
  std::vector<Ref<Component>> unstarted;
  std::array<HookList, 4> lists{HookList(Hook::Step), HookList(Hook::Frame), HookList(Hook::AfterFrame),
                                HookList(Hook::Application)};
  /// Each class's components, oldest first.
  std::unordered_map<const ComponentType*, std::vector<Component*>> byType;
  /// The lists of `byType` in the order in which their classes first came.
  std::vector<std::vector<Component*>*> typeLists;
  std::unordered_map<SceneObject::Matcher, Matched> matched;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<SceneObject>> doomedObjects;

  HookList& listOf(Hook hook) { return hook == Hook::Application ? lists.back() : lists[static_cast<int>(hook) - 1]; }
};

Lifecycle::State& Lifecycle::state() {
  static PerRun<State> current;
  return *current;
}

bool Lifecycle::runsBefore(const Component* a, const Component* b) {
  return std::tie(a->type_->executionOrder, a->serial_) < std::tie(b->type_->executionOrder, b->serial_);
}

void Lifecycle::adopt(Component& component, SceneObject& object, const ComponentType& type) {
  component.object_ = &object;
  component.type_ = &type;
  component.serial_ = ++state().lastSerial;
  const auto [entry, isNew] = state().byType.try_emplace(&type);
  if (isNew) state().typeLists.push_back(&entry->second);
  entry->second.push_back(&component);
  if (object.destroying_) doom(component);
}

// Every test is made anew after each hook, since a hook may switch its own component or object.
void Lifecycle::refresh(Component& component) {
  const auto isLive = [&] { return component.object_->active_ && !component.destroying_; };
  if (isLive() && !component.awake_) {
    component.awake_ = true;
    call(component, &Component::onWake, "onWake");
  }
  const bool shouldRun = isLive() && component.enabled_;
  if (shouldRun == component.running_) return;
  component.running_ = shouldRun;
  SceneChanges::note();
  if (shouldRun) {
    enlist(component);
    call(component, &Component::onEnable, "onEnable");
  } else {
    call(component, &Component::onDisable, "onDisable");
  }
}

void Lifecycle::refresh(std::span<SceneObject* const> trees) {
  std::vector<Component*> affected;
  for (SceneObject* tree : trees) flipActivity(*tree, affected);
  if (affected.empty()) return;
  SequenceRunner::stopOrphans();
  std::ranges::sort(affected, runsBefore);
  for (Component* component : affected) refresh(*component);
}

void Lifecycle::flipActivity(SceneObject& object, std::vector<Component*>& affected) {
  if (object.active_ == object.shouldBeActive()) return;
  object.active_ = !object.active_;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (SceneObject* child : object.children_) flipActivity(*child, affected);
}

void Lifecycle::enlist(Component& component) {
  const ComponentType& type = *component.type_;
  if (!type.has(Hook::Start)) component.started_ = true;
  if (!component.started_) state().unstarted.emplace_back(component);
  for (const Hook hook : {Hook::Step, Hook::Frame, Hook::AfterFrame, Hook::Application}) {
    if (type.has(hook)) state().listOf(hook).add(component);
  }
}

void Lifecycle::startNewComponents() {
  while (!state().unstarted.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& component : std::exchange(state().unstarted, {})) {
      if (component) batch.push_back(component.get());
    }
    std::ranges::sort(batch, runsBefore);
    for (Component* component : batch) {
      if (component->started_ || !component->running_ || component->destroying_) continue;
      component->started_ = true;
      call(*component, &Component::onStart, "onStart");
    }
  }
}

void Lifecycle::run(Hook hook) {
  // What an earlier stage of this frame switched on starts now, so that it is never drawn unstarted.
  startNewComponents();
  const auto [method, name] = listedHook(hook);
  for (Component* component : state().listOf(hook).settle()) {
    if (component->running_ && component->started_ && !component->destroying_) call(*component, method, name);
  }
}

void Lifecycle::tellApplicationListeners(const std::function<void(Component&)>& tell) {
  for (Component* listener : state().listOf(Hook::Application).settle()) {
    if (!listener->running_ || listener->destroying_) continue;
    Faults::guard(listener->id(), "an application hook", [&] { tell(*listener); });
  }
}

void Lifecycle::doom(Component& component) {
  if (std::exchange(component.destroying_, true)) return;
  state().doomedComponents.emplace_back(component);
  SequenceRunner::stopAllOf(component);
}

void Lifecycle::doom(SceneObject& tree) {
  tree.forEachInTree(Include::Inactive, [](SceneObject& object) {
    if (std::exchange(object.destroying_, true)) return;
    state().doomedObjects.emplace_back(object);
    for (const auto& component : object.components_) {
      if (!std::exchange(component->destroying_, true)) state().doomedComponents.emplace_back(*component);
    }
  });
  SequenceRunner::stopOrphans();
}

// All the hooks run before anything is freed, so they can still reach whatever is destroyed along with them.
void Lifecycle::destroyDoomed() {
  std::vector<Component*> components;
  while (!state().doomedComponents.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& component : std::exchange(state().doomedComponents, {})) batch.push_back(&*component);
    std::ranges::sort(batch, runsBefore);
    for (Component* component : batch) refresh(*component);
    for (Component* component : batch) {
      if (component->awake_) call(*component, &Component::onDestroy, "onDestroy");
    }
    components.insert(components.end(), batch.begin(), batch.end());
  }
  if (!components.empty()) forgetDestroyed();
  for (Component* component : components) component->retire();
  for (Component* component : components) {
    auto& owned = component->object_->components_;
    const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> freed = std::move(*place);
    owned.erase(place);
  }
  for (const Ref<SceneObject>& object : std::exchange(state().doomedObjects, {})) {
    if (!object) continue;
    object->unlink();
    delete object.get();
  }
}

void Lifecycle::forgetDestroyed() {
  for (HookList& list : state().lists) list.settle();
  for (auto& [type, components] : state().byType) std::erase_if(components, std::mem_fn(&Component::isDestroying));
}

// Looked up every frame for every camera, for all renderers among a few hundred classes: the classes that match are
// kept, rather than cast to again, and the lists that they bring, each oldest first, are merged rather than sorted.
std::vector<Component*> Lifecycle::findComponents(SceneObject::Matcher matches, Include include) {
  State& all = state();
  Matched& known = all.matched[matches];
  for (; known.typesSeen < all.typeLists.size(); ++known.typesSeen)
    known.untold.push_back(all.typeLists[known.typesSeen]);
  std::erase_if(known.untold, [&](const std::vector<Component*>* components) {
    if (components->empty()) return false;
    if (matches(*components->front())) known.matching.push_back(components);
    return true;
  });
  std::vector<Component*> found;
  for (const std::vector<Component*>* components : known.matching) {
    const auto oldCount = static_cast<std::ptrdiff_t>(found.size());
    for (Component* component : *components) {
      if (component->destroying_) continue;
      if (include == Include::Inactive || component->object_->active_) found.push_back(component);
    }
    std::ranges::inplace_merge(found, found.begin() + oldCount, {}, &Component::serial_);
  }
  return found;
}

}  // namespace lumbreck
