// Two ways of seeing the route: a camera flight before the start, and the full-screen map.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Hands a camera from one viewpoint to the next while the driving controls are hidden.
class review_cameraScript : public Component {
 public:
  struct View {
    Ref<SceneObject> mount;
    float seconds = 3;
  };

  void SkipBtn_Click();
  void RacepanelTrue() { RacebtnPanel->setActive(true); }
  void onStart() override;

  std::array<View, 3> views;
  Ref<SceneObject> Camera;
  Ref<SceneObject> RacebtnPanel;
  /// Shown from the second view on.
  Ref<SceneObject> SkipPanel;

 private:
  Sequence preview();

  RunningSequence preview_;
};

/// The game stands still, without fog, while the map is open.
class FullScreenMapShow : public Component {
 public:
  void MapShowBtn();
  void MapHideBtn();
  void OrignalMapBtn_Click() { showRoute(false); }
  void RouteMapBtn_Click() { showRoute(true); }

  /// Hidden behind the map.
  Ref<SceneObject> UIPanelsCanvas;
  Ref<SceneObject> UIMapCanvas, MapCamera, DestinationPoint, PlayerArrow, Path;
  /// The map's two faces, and the buttons that lead to them.
  Ref<SceneObject> OrignalMap, RouteMap;
  Ref<SceneObject> OrignalMapButton, RouteMapButton;

 private:
  struct Found {
    float timeScale;
    bool fog;
  };

  void showMap(bool shown) const;
  void showRoute(bool route) const;

  /// What to put back; none while the map is closed.
  std::optional<Found> found_;
};

}  // namespace lumbreck
