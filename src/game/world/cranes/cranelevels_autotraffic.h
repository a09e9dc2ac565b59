// Hints that point at the throttle and then work it: down before a signal, and up once the other train has passed.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

class GameMaster;

class CranelevelsAutotraffic : public Component {
 public:
  /// Only a trigger of this name answers to the player's train.
  static constexpr std::string_view kSlowDownName = "autostop_trfclight";

  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> ReduceSpeedLimit;
  Ref<SceneObject> Down_Fingering_Img, Downfingerimg;
  Ref<SceneObject> Up_Fingering_Img, Upfingerimg;
  Ref<ui::Scrollbar> Scrolbar;
  Ref<GameMaster> GMstrScript;

 private:
  void OffAutoFinger();
  void OffAutoFingerUp();
};

}  // namespace lumbreck
