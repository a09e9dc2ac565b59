/*
 * Sets the clip from the stored train choice even with sound off, but plays it only when "Sound
 * Status" reads "True".
 */
#include "game/presentation/sound/train_engine_sound.h"

#include "engine/storage/prefs.h"

namespace lumbreck {
namespace {

constexpr int kSteamTrain = 2;

}  // namespace

void TrainEngineSound::onStart() {
  A1->clip = Prefs::getInt("SelectTrain") == kSteamTrain ? SteamEngineTrain : SpeedTrainEngine;
  if (Prefs::getString("Sound Status") == "True") A1->play();
}

}  // namespace lumbreck
