/*
 * Looks at the selected train's trigger rules once a second, starting two seconds in, and answers
 * each of two flags once: one swaps the scene's objects, the other hides the controls.
 */
#include "game/world/cargo/unloading.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "game/train/rules/train_collision_script.h"

namespace lumbreck {
namespace {

constexpr float kFirstCheckSeconds = 2;
constexpr float kCheckSeconds = 1;

}  // namespace

void unloadingcargomngr::onStart() {
  traincolscript = traincolscrpt[selectedTrain()];
  invokeRepeating(kFirstCheckSeconds, kCheckSeconds, &unloadingcargomngr::checkrepeat);
}

void unloadingcargomngr::checkrepeat() {
  // The flag is tested first, so `Oncedo` is not used up before the unloading is reported.
  if (traincolscript->Cargounloadbool && !std::exchange(Oncedo, true)) {
    for (const Ref<SceneObject>& object : OffObject) object->setActive(false);
    for (const Ref<SceneObject>& object : Onobject) object->setActive(true);
  }
  if (traincolscript->cargotriggerBool && !std::exchange(OffOnce, true)) PanelRaceButton->setActive(false);
}

void cargoloadtriggr::onStart() { unloadcargoscript = Scenes::find<unloadingcargomngr>(); }

}  // namespace lumbreck
