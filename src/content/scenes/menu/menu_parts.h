// What the builders of the main menu's parts share.
#pragma once

#include <string>
#include <vector>

#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/theme/widgets.h"

namespace lumbreck {

class AlpineTrainSelectionTransition;

namespace menu_scene {

using Menu = MenuLumbreckTrain;

/// The pictures of the modes are staged on this layer and the ten after it, which the menu's own cameras leave out.
inline constexpr int kFirstStudioLayer = 18;
inline constexpr LayerMask kWorldLayers = ~(layerBit(kFirstStudioLayer + 11) - layerBit(kFirstStudioLayer));

/// Under the top banner and the row of Back button and title.
inline constexpr float kHeaderHeight = 170;

struct Parts {
  Menu& menu;
  LevelUnlock& locks;
  /// The safe area of the canvas that holds the panels.
  ui::Node screen;
  /// A canvas above it, for dialogs.
  ui::Node dialogs;
};

/// Shows each follower exactly while its leader is switched on.
class Followers final : public Component {
 public:
  /// After the leaders, some of which hide themselves at the end of a frame, as the loading screen does.
  static constexpr int kExecutionOrder = 1;

  void add(Ref<SceneObject> leader, Ref<SceneObject> follower) { pairs_.push_back({leader, follower}); }
  void onAfterFrame() override;

 private:
  struct Pair {
    Ref<SceneObject> leader;
    Ref<SceneObject> follower;
  };

  std::vector<Pair> pairs_;
};

/// A shade along the top or bottom of the screen, under texts that lie on the scene.
void addEdgeShade(ui::Node panel, Vec2 side, float height, float strength);
/// Dims the whole scene behind a panel.
void addBackdrop(ui::Node panel);
/// A title and the button "BackBtn", which it returns.
ui::Node addHeader(ui::Node panel, std::string title);

// In the order in which they are built.

void addMainPanel(const Parts& parts);
void addSettings(const Parts& parts);
void addQuitDialog(const Parts& parts);
/// The six trains at the platform, and the track on which they come and go.
AlpineTrainSelectionTransition& addShowcase(Menu& menu);
void addGarage(const Parts& parts, AlpineTrainSelectionTransition& transition);
void addModesPanel(const Parts& parts);
void addLevelLists(const Parts& parts);
void addDriverSelection(const Parts& parts);
/// The station, its landscape and passing trains, and the camera's views of them.
void addWorld(Menu& menu);

/// A scene of its own.
void buildRouteMenu();

}  // namespace menu_scene
}  // namespace lumbreck
