// The root of an interface tree, and the components that act on a whole branch of one.
#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace lumbreck::ui {

inline constexpr Vec2 kLandscapeReference{1920, 1080};
inline constexpr Vec2 kPortraitReference{1080, 1920};

/// How canvas units turn into screen pixels.
struct Scaler {
  enum class Mode {
    /// The reference rectangle always fits the screen, and the canvas grows past it along one side.
    Fit,
    /// Follows the screen's width at `match` 0, its height at 1, and their geometric blend between.
    Match,
    /// A unit is a pixel.
    Pixels
  };

  Mode mode = Mode::Fit;
  Vec2 reference = kLandscapeReference;
  float match = 0.5f;

  float pixelsPerUnit(Vec2 screenSize) const;
};

/// Covers the screen and shows the elements below it over all cameras, parents first and siblings in order. A canvas
/// inside another is only a branch that can be disabled: it is drawn in its place and scaled as the outer one.
class Canvas final : public Component {
 public:
  /// Higher is drawn later and touched first; equals go by age.
  int sortingOrder = 0;
  Scaler scaler;
  bool takesTouches = true;

  /// The outermost canvas on or above `object`, active or not.
  static Ref<Canvas> rootOf(const SceneObject& object);
  /// Screen pixels a unit.
  float scaleFactor() const;
  /// The whole screen in this canvas's units.
  Placement screenPlacement() const;
  /// The running outermost canvases, bottom first.
  static std::vector<Canvas*> inDrawingOrder();

  void onWake() override;
};

/// Fades a branch, or shuts it off from touches.
class Group final : public Component {
 public:
  float alpha = 1;
  /// False: its controls do not respond, but still cover what lies under them.
  bool interactable = true;
  /// False: touches pass through the branch.
  bool takesTouches = true;
};

/// Cuts what is drawn and touched in a branch to this object's upright rectangle.
class Clip final : public Component {};

/// Keeps its box over the part of the screen that no notch or system bar covers. The parent must cover the screen.
class SafeArea final : public Component {
 public:
  void refresh();
  void onEnable() override { refresh(); }
  void onFrame() override { refresh(); }
};

}  // namespace lumbreck::ui
