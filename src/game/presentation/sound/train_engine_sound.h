// Gives a source the engine clip that suits the chosen train, and starts it.
#pragma once

#include "engine/audio/audio_source.h"

namespace lumbreck {

class TrainEngineSound final : public Component {
 public:
  void onStart() override;

  /// For every train but the steam train, and for that one.
  AudioClipPtr SpeedTrainEngine, SteamEngineTrain;
  Ref<AudioSource> A1;
};

}  // namespace lumbreck
