/*
 * Decides afresh in each frame whether a train runs or stands, and passes second-finger taps on to
 * trains and points. Taps and tutorials just set a flag; drive combines it with the flag of the
 * stop collider that the train has met. TrainBtnControler looks up the tapped object's name in one
 * of its two lists and calls the match.
 */
#include "game/modes/manager/train_controls.h"

#include "engine/scene/scenes.h"
#include "game/levels/level_identity.h"
#include "game/modes/manager/game_manager.h"
#include "game/modes/manager/junctions.h"
#include "game/modes/manager/signals.h"
#include "game/train/train_manager.h"
#include "game/world/ai_trains/ai_train_collision.h"

namespace lumbreck::manager {

void DrivenTrain::drive(bool held) const {
  const Ref<SceneObject> signal = Aitraincollisionscript->TRainTriggerCubeScript;
  if (!held && !(signal && signal->get<TRainTriggerCube>()->StopTrain)) return Aitraincollisionscript->TrainStart();
  Aitraincollisionscript->TrainStop();
  // The train's own rules have set a speed earlier in the frame, so it has to be zeroed again for
  // as long as the train stands.
  trainmanagerscript->Speed = 0;
}

void GetTrainInfo::trigeeertuter() {
  tutorvalue = Tutored::Stopped;
  InputEventBool = true;
}

void GetTrainInfo::trigeeertuterstart() {
  tutorvalue = Tutored::Started;
  InputEventBool = false;
}

void TrainBtnControler::onStart() { invokeAfter(1, &TrainBtnControler::refreshRefernces); }

void TrainBtnControler::refreshRefernces() {
  if (LevelIdentity::CurrentName() == kTrainManagerSceneName) path_triggers = Scenes::findAllWithTag(kJunctionTapTag);
}

void TrainBtnControler::onFrame() {
  if (!GAmeManager::_instace || !GAmeManager::_instace->Increaseabool) return;
  const Ref<SceneObject> tapped = objectTappedBy(1);
  if (!tapped) return;
  const bool isTrain = tapped->hasTag(kTrainTapTag);
  for (const Ref<SceneObject>& target : isTrain ? buttons_triggers : path_triggers) {
    // Matching is by name, so entries that share the tapped name all react.
    if (!target || target->name() != tapped->name()) continue;
    if (isTrain) {
      target->get<GetTrainInfo>()->trigerbtn();
    } else {
      target->get<Change_Path>()->pathChangeClicked();
    }
  }
}

void CrashHalt::onEnable() { GAmeManager::_instace->haltAfterCrash(); }

}  // namespace lumbreck::manager
