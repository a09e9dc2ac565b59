// The sound of a computer-driven train: a rumble from where it is, and a horn as it comes near the player.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class AudioSource;
class SplineController;

class AiTrainAudio final : public Component {
 public:
  /// It sounds its horn within the first distance of the player, and again only after it has been beyond the second.
  static constexpr float HornDistance = 70;
  static constexpr float HornResetDistance = 200;

  explicit AiTrainAudio(std::vector<Ref<SplineController>> controllers) : ctrls(std::move(controllers)) {}

  /// Gives the owner's object one, unless it has one already.
  static void Attach(Ref<Component> owner, const std::vector<Ref<SplineController>>& controllers);
  /// Plays one of the clips under "Horns" there.
  static void PlayHorn(Vec3 position);

  void onStart() override;
  void onFrame() override;

  std::vector<Ref<SplineController>> ctrls;
  Ref<SplineController> lead;
  Ref<AudioSource> rumble;

 private:
  void greetPlayer(float speed);

  bool horned = false;
};

}  // namespace lumbreck
