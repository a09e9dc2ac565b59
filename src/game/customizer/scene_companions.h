// The small components of the character scene: arriving at the train, showing it, and showing the saved character.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

inline constexpr std::string_view kDriverTargetTag = "drivertarget";

/// On a walking character: touching the train's trigger fades out and goes on to the menu's modes.
class charactermanager final : public Component {
 public:
  /// Only the first call counts.
  void arrive();
  void onTriggerEnter(Collider& other) override;

 private:
  Sequence nextmode();

  bool hasArrived_ = false;
};

/// Shows the train that was chosen in the garage, and the banners.
class selecttrainincharactercustomization final : public Component {
 public:
  std::vector<Ref<SceneObject>> TrainModels;

  void onStart() override;

 private:
  void showrectbanner();
};

/// Shows the character of the gender that was saved.
class SelectCharacter final : public Component {
 public:
  static constexpr int kCharacterLayer = 12;

  Ref<SceneObject> MaleCharacter;
  Ref<SceneObject> FeMaleCharacter;

  void onEnable() override;
  /// Puts everything under `parent` on the characters' layer.
  static void Delay(SceneObject& parent);

 private:
  void ChangeCharacterLayer() { Delay(object()); }
};

}  // namespace lumbreck
