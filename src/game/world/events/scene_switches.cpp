/*
 * Unrelated components that act on start, on a trigger, on being enabled or when called. Music and
 * passengers are drawn at random, while the cab position and the train model follow a stored
 * preference.
 */
#include "game/world/events/scene_switches.h"

#include <span>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace lumbreck {
namespace {

// An index outside the list switches every object off.
void showOnly(std::span<const Ref<SceneObject>> objects, int shown) {
  for (int index = 0; index < std::ssize(objects); ++index) setActiveIfSet(objects[index], index == shown);
}

}  // namespace

void BackgroundMusic::onStart() {
  // The upper bound is left out of the draw, so it gives 0 or 1.
  Counter = Random::shared().rangeInt(0, 2);
  A1->clip = Counter == 1 ? otherClip2 : otherClip1;
  if (Prefs::getString("Sound Status") == "True") A1->play();
}

void CabiCameraPos::onStart() {
  const int stored = Prefs::getInt(kSelectTrainKey);
  if (stored == 1) object().setPose(Train1CabinPos->pose());
  if (stored == 2) object().setPose(Train2CabinPos->pose());
}

void BuggySelection::onStart() {
  const int stored = Prefs::getInt(kSelectTrainKey);
  // If the stored number differs from selectedTrain(), the models stay as they were.
  if (stored == selectedTrain()) showOnly(TrainModels, stored);
}

void StaticPassangerActive::onStart() {
  Counter = Random::shared().rangeInt(0, static_cast<int>(StaticPassangersActiveNo.size()));
  showOnly(StaticPassangersActiveNo, Counter);
}

void accidentobjects::pick(int index) { accidentalpart.at(index)->setParent(parentobj); }

void accidentobjects::drop(int index) {
  // The part is let go first, so the parent's own turn has no say in the angle set next.
  SceneObject& part = *accidentalpart.at(index);
  part.setParent(nullptr);
  part.setRotation(euler(accidentalpartangle.at(index)));
}

void sceneEnvirmentOptimizScript::onPlayerEnter() {
  setActiveIfSet(NextObject, true);
  setActiveIfSet(PreviousObject, false);
}

void DelayOff::onEnable() { invokeAfter(Delaytime, &DelayOff::OffthisOnject); }

void DelayOff::OffthisOnject() {
  if (destroyObj) {
    object().destroy();
  } else {
    object().setActive(false);
  }
}

}  // namespace lumbreck
