// Gives every game camera of a driving level the colour grade, the first time it is about to draw.
#pragma once

#include <memory>
#include <vector>

#include "game/presentation/look/color_grade.h"

namespace lumbreck {

class Camera;

class DovuraDozuzLook final : public Component {
 public:
  /// Adds a look to the object of the level's manager, unless it has one.
  static void Install(Ref<Component> master);

  /// Without any, the default ones.
  std::shared_ptr<DovuraDozuzLookSettings> settings;

 private:
  void onEnable() override;
  void onDisable() override;
  void prepareCamera(Ref<Camera> camera);

  std::vector<Ref<DovuraDozuzColorGrade>> installed;
};

}  // namespace lumbreck
