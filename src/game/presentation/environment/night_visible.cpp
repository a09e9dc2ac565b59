/*
 * Finds passenger groups in a level by name and gives their renderers extra light that grows as
 * the day factor falls. Waking collects the renderers, and each lighting change goes through one
 * method that either writes the fill colours or removes them. A flag records whether colours are
 * set, so removal does nothing when there are none.
 */
#include "game/presentation/environment/night_visible.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/day_night_cycle.h"

namespace lumbreck {
namespace {

constexpr std::array PassengerGroupNames{"staticpassang",  "staticpasseng",   "passangersenter",
                                         "passangersexit", "passengersenter", "passengersexit"};
constexpr float kFaintestNight = 0.01f;
constexpr float kSmallestChange = 0.02f;
constexpr std::string_view kEvenLight = "_FillLight";
constexpr std::string_view kLightFromAbove = "_FillAbove";

/// Owns the level handler, which lasts for the run.
PerRun<std::optional<Object>> levelHook;

// The name is lowered before the search, so the parts listed must be lower case:
// PassengersEnter_02 matches passengersenter.
bool isPassengerGroup(const SceneObject& object) {
  const std::string name = lowerCase(object.name());
  return std::ranges::any_of(PassengerGroupNames,
                             [&](const char* part) { return name.find(part) != std::string::npos; });
}

// The search stops at a matching group, since its component covers the whole tree below; a second
// run over the same level adds nothing there.
int attachBelow(SceneObject& object) {
  if (isPassengerGroup(object)) {
    if (object.get<NightVisible>()) return 0;
    object.add<NightVisible>();
    return 1;
  }
  int added = 0;
  for (SceneObject* child : object.children()) added += attachBelow(*child);
  return added;
}

}  // namespace

void NightVisible::HookLevelLoading() {
  PrefabLevelEnvironment::Applied().subscribe(levelHook->emplace(),
                                              [](Ref<PrefabLevelEnvironment> env) { AttachToLevel(env); });
}

int NightVisible::AttachToLevel(Ref<Component> levelRoot) { return levelRoot ? attachBelow(levelRoot->object()) : 0; }

void NightVisible::onWake() {
  // The search starts at the parent, so that the component does not find itself. A nested one
  // gives way, or two would write to the same renderers.
  if (const Ref<SceneObject> parent = object().parent(); parent && parent->findInParents<NightVisible>()) {
    setEnabled(false);
    destroy();
    return;
  }
  _renderers = object().findAllInTree<MeshRenderer>(Include::Inactive);
}

void NightVisible::onEnable() {
  DayNightCycle::LightingChanged().subscribe(this, &NightVisible::OnLightingChanged);
  // Without a cycle it counts as full day, and no fill is set.
  apply(DayNightCycle::Instance ? 1 - DayNightCycle::Instance->DayFactor() : 0);
}

void NightVisible::onDisable() {
  DayNightCycle::LightingChanged().unsubscribe(this);
  restore();
}

void NightVisible::OnLightingChanged(Ref<DayNightCycle> dn) { apply(1 - dn->DayFactor()); }

void NightVisible::apply(float night) {
  if (night <= kFaintestNight || intensity <= 0) {
    restore();
    _appliedNight = 0;
    return;
  }
  // Measured from the last value applied, so slow changes add up: after 0.5, 0.51 is skipped and
  // 0.53 goes through.
  if (_boosted && std::abs(night - _appliedNight) < kSmallestChange) return;
  _appliedNight = night;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (!renderer) continue;
    // The two shares add up to the whole: at full night the defaults give 0.5525 from all sides
    // and 0.2975 from above.
    renderer->properties.setColor(kEvenLight, nightLight.shaded(intensity * night * (1 - fromAbove)));
    renderer->properties.setColor(kLightFromAbove, nightLight.shaded(intensity * night * fromAbove));
  }
  _boosted = true;
}

void NightVisible::restore() {
  if (!std::exchange(_boosted, false)) return;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (!renderer) continue;
    renderer->properties.remove(kEvenLight);
    renderer->properties.remove(kLightFromAbove);
  }
}

}  // namespace lumbreck
