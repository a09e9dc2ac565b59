// The box that shows one of the puzzle's small dialogs, and the three-star result, which the track puzzle shows too.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace lumbreck {
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace lumbreck

namespace lumbreck::tiles {

/// Its dialogs are the objects under it that have the tag `kTag`.
class GenericDialog final : public Component {
 public:
  static constexpr const char* kTag = "dialog";

  /// Shows the dialog of that name and hides the others.
  void SetActiveDialog(std::string_view name);
};

class LevelCompletedDialog final : public Component {
 public:
  /// Fills that many stars, one after another. The dialog must be showing.
  void ShowStars(int count);

  /// A filled star.
  std::shared_ptr<Sprite> star;
  std::array<Ref<ui::Image>, 3> stars;
  /// Each is switched on as its star fills, and plays a burst of sparks.
  std::array<Ref<SceneObject>, 3> emitters;
  /// May be empty.
  Ref<ui::Text> score;

 private:
  Sequence fill(int count);
};

}  // namespace lumbreck::tiles
