// Looking the character over while it is being dressed: a swipe turns it, and a mouse can move the camera.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace lumbreck {

/// The rig that the main camera hangs from: the wheel zooms, the right button orbits, the middle one pans, F resets.
class CameraController final : public Component {
 public:
  static inline Ref<CameraController> instance;

  /// The camera's local z when zoomed fully in and out.
  float ZoomMin = -0.6f;
  float ZoomMax = -3.1f;
  float ZoomPanScale = 0.5f;
  float zoomTarget = 1;
  float rotateSpeed = 5;
  float panSpeed = 3;
  /// The usual pointer; none is the system's.
  std::shared_ptr<const Bitmap> cursorTexture;

  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
  void setCursor(std::shared_ptr<const Bitmap> texture) const;
  void setDefaultCursor() const { setCursor(cursorTexture); }

 private:
  void takeNewGestures();
  void followDrags();

  Ref<SceneObject> _camera;
  Vec2 mouseOldPos;
  Vec3 cameraRotationTarget{10, -5, 0};
  Vec3 cameraRotationDefault;
  Vec3 cameraOffset;
  Vec3 cameraOffsetDefault;
  bool dragging = false;
  bool panning = false;
};

/// Changes the pointer while it is over this control.
class SetCursor final : public Component, public ui::HoverHandler {
 public:
  explicit SetCursor(std::shared_ptr<const Bitmap> texture) : cursorTexture(std::move(texture)) {}

  std::shared_ptr<const Bitmap> cursorTexture;

  void onPointerEnter() override;
  void onPointerExit() override;
};

/// A swipe that begins beside the controls turns `character`.
class CharacterRotation final : public Component {
 public:
  Ref<SceneObject> character;
  float rotationSpeed = 5;

  void onFrame() override;

 private:
  Vec2 startTouchPosition;
  bool isSwiping = false;
};

}  // namespace lumbreck
