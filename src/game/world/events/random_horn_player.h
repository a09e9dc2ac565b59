// The train's horn: switching its object on sounds one of several horns, and the object goes off again when that ends.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lumbreck {

class AudioSource;

class RandomHornPlayer : public Component {
 public:
  /// Sounds that horn of the folder, whether or not its object is on.
  void playhorn(int index);

  void onWake() override;
  void onEnable() override;

  std::vector<AudioClipPtr> hornClips;
  std::string resourcesFolderName = "Horns";
  Ref<AudioSource> audioSource;

 private:
  bool hasClips() const;
  void switchOff();
};

}  // namespace lumbreck
