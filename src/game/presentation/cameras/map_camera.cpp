/*
 * Keeps a map camera above a target and lets touches zoom or pan one. `MinimapFollowTarget`
 * recomputes its view size when the screen changes and moves after the frame, while
 * `CameraPinchZoom` turns finger movement straight into view size or position.
 */
#include "game/presentation/cameras/map_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

constexpr float kSmallestOrthographicSize = 0.1f;
constexpr float kNarrowestFieldOfView = 0.1f;
constexpr float kWidestFieldOfView = 179.9f;

}  // namespace

void MinimapFollowTarget::SetRes() {
  current_w = Screen::width();
  current_h = Screen::height();
  // The orthographic size is half the visible height. At 1920 by 1080 the width needs 670 * 1080 /
  // 1920 = 377, less than 400, so the size is 200; at 1024 by 768 it needs 502.5, which gives
  // 251.25.
  if (cam) cam->orthographicSize = std::max(w_amount * Screen::size().y / Screen::size().x, h_amount) / 2;
}

void MinimapFollowTarget::onStart() {
  cam = object().get<Camera>();
  SetRes();
}

void MinimapFollowTarget::onFrame() {
  if (current_w != Screen::width() || current_h != Screen::height()) SetRes();
  if (!target) target = Scenes::findWithTag("Player");
}

void MinimapFollowTarget::onAfterFrame() {
  if (!target) return;
  if (followRotation) {
    const Vec3 own = eulerOf(object().rotation());
    object().setRotation(euler(own.x, headingOf(target->forward()), own.z));
  }
  if (followPosition) object().setPosition({target->position().x, height, target->position().z});
}

void CameraPinchZoom::onStart() { MapCamera = object().get<Camera>(); }

void CameraPinchZoom::onFrame() {
  const std::span<const Touch> touches = Input::touches();
  if (touches.size() == 2) {
    const Vec2 apart = touches[0].position - touches[1].position;
    // Taking off each finger's last movement gives the earlier gap: fingers spreading from 100 to
    // 140 pixels pass -40, which at a speed of 0.5 shrinks the orthographic size by 20.
    const Vec2 apartBefore = apart - (touches[0].delta - touches[1].delta);
    zoomOut(length(apartBefore) - length(apart));
  } else if (!touches.empty() && touches[0].phase == TouchPhase::Moved) {
    // Negated so that the map goes along with the finger.
    object().setPosition(object().pose().at(Vec3(-touches[0].delta * Movingspeed, 0)));
  }
}

void CameraPinchZoom::zoomOut(float pinchedPixels) {
  if (!MapCamera) return;
  if (MapCamera->orthographic) {
    const float size = MapCamera->orthographicSize + pinchedPixels * orthoZoomSpeed;
    MapCamera->orthographicSize = std::max(size, kSmallestOrthographicSize);
  } else {
    const float fieldOfView = MapCamera->fieldOfView + pinchedPixels * perspectiveZoomSpeed;
    MapCamera->fieldOfView = std::clamp(fieldOfView, kNarrowestFieldOfView, kWidestFieldOfView);
  }
}

}  // namespace lumbreck
