// The lists of packs and of levels. Each makes its buttons from a template on its first frame.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/scene_object.h"

namespace lumbreck {
struct Sprite;
namespace ui {
class Image;
}
}  // namespace lumbreck

namespace lumbreck::tiles {

/// On the template of a level's button.
class LevelButtonScript final : public Component {
 public:
  /// A gained star, and the face of a level that is open.
  std::shared_ptr<Sprite> star;
  std::shared_ptr<Sprite> levelUnlocked;
  std::array<Ref<ui::Image>, 3> stars;
};

/// Fills the object "Buttons-Panel".
class SelectLevel final : public Component {
 public:
  static void setscreen();

  /// An inactive tree to copy.
  Ref<SceneObject> buttonPrefab;

 private:
  void onStart() override;
  void addButton(SceneObject& panel, int level);
  void play(int level);
};

/// Fills the object "ButtonsPanel".
class SelectLevelPack final : public Component {
 public:
  static void setscreen() { SelectLevel::setscreen(); }
  void ChangeOrientationAndRefresh();

  /// Builds the button of that pack under the panel.
  std::function<SceneObject&(SceneObject& panel, int pack)> buttonPrefab;
  Ref<SceneObject> uiPanelToRefresh;

 private:
  void onStart() override;
  void addButton(SceneObject& panel, int pack);
  void open(int pack);
};

}  // namespace lumbreck::tiles
