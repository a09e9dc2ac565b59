/*
 * Flies a helicopter through one round trip per drop place: to the part, a pause to hook it, then
 * over to its place. One sequence awaits each flight in turn, so a part is picked or dropped only
 * once the hook has arrived. The lights change after the last drop, and the signal lamps stay on
 * while the helicopter climbs away.
 */
#include "game/world/events/airlift.h"

#include "engine/core/game_time.h"
#include "game/missions/game_master.h"
#include "game/world/events/scene_switches.h"

namespace lumbreck {
namespace {

constexpr float kFetchSeconds = 5;
constexpr float kHookingSeconds = 1.5f;
constexpr float kCarrySeconds = 4.5f;
constexpr float kCarryArc = 4;
constexpr Vec3 kClimbAway{0, 25, 0};
constexpr float kGreenSignalSeconds = 5;

}  // namespace

Sequence Airlift::clearTheLine() {
  const Ref<accidentobjects> load = object().get<accidentobjects>();
  // One index serves both lists, so there must be a part for each drop place. The climb afterwards
  // starts from the last place, so the list must not be empty.
  for (int part = 0; part < std::ssize(dropPlaces); ++part) {
    co_await carryHookTo(load->accidentalpart[part]->position(), kCarryArc / 2, kFetchSeconds);
    co_await seconds(kHookingSeconds);
    load->pick(part);
    co_await carryHookTo(dropPlaces[part], kCarryArc, kCarrySeconds);
    load->drop(part);
  }
  RedLight->setActive(false);
  GreenLight->setActive(true);
  GameMaster::_instance->showSignalLamps(true);
  co_await carryHookTo(dropPlaces.back() + kClimbAway, 0, kGreenSignalSeconds);
  GameMaster::_instance->showSignalLamps(false);
}

Sequence Airlift::carryHookTo(Vec3 place, float arc, float duration) {
  const Vec3 from = object().position();
  // The helicopter moves by the gap between hook and place. With the helicopter at height 30, its
  // hook at 20 and the place at 5, it ends at 15.
  const Vec3 to = from + place - object().get<accidentobjects>()->parentobj->position();
  for (float progress = 0; progress < 1;) {
    co_await nextFrame();
    progress += Time::delta() / duration;
    const float eased = smoothStep(progress);
    // The sine is zero at both ends and one halfway, so the arc lifts the path without moving its
    // start or finish.
    object().setPosition(lerp(from, to, eased) + kUp * (arc * std::sin(kPi * eased)));
  }
}

}  // namespace lumbreck
