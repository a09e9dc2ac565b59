/*
 * Works out which pixels a camera covers, how far it sees, and how points pass between world,
 * viewport and screen. Screen positions become viewport fractions through `pixelRect`, and
 * `halfExtentAt` turns those into camera space at a distance, so that drawing and picking agree.
 * Sizes and matrices are computed afresh from the camera's fields, its pose and the target or
 * screen.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/per_run.h"
#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

PerRun<Event<Ref<Camera>>> preRenderEvent;
PerRun<Event<Ref<Camera>>> postRenderEvent;

}  // namespace

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : Scenes::findAll<Camera>()) {
    if (camera->isRunning() && camera->object().hasTag(kMainTag)) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::all() {
  std::vector<Ref<Camera>> cameras = Scenes::findAll<Camera>();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->isRunning(); });
  // False sorts before true, so cameras with a target come ahead of those that draw to the screen,
  // each group by rising depth. Equal depths keep the order in which they were found.
  std::ranges::stable_sort(
      cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->target == nullptr, camera->depth); });
  return cameras;
}

Event<Ref<Camera>>& Camera::preRender() { return *preRenderEvent; }

Event<Ref<Camera>>& Camera::postRender() { return *postRenderEvent; }

Rect Camera::pixelRect() const {
  const Vec2 size = target ? Vec2(target->width(), target->height()) : Screen::size();
  return {round(viewport.min * size), round(viewport.max * size)};
}

glm::ivec2 Camera::drawnSize() const {
  const Vec2 size = pixelRect().size();
  // Only a camera without a target is scaled: 1280 by 720 at 0.75 is drawn at 960 by 540.
  const float scale = target ? 1 : Quality::current().worldResolution;
  return glm::max(glm::ivec2(glm::round(size * scale)), glm::ivec2(1));
}

float magnificationOf(float fieldOfView) {
  // This is 1 at `kDetailFieldOfView` and grows as the view narrows.
  return std::tan(toRadians(kDetailFieldOfView) / 2) / std::tan(toRadians(fieldOfView) / 2);
}

float Camera::aspect() const {
  // An empty viewport counts as one pixel, which avoids a division by zero.
  const Vec2 size = glm::max(pixelRect().size(), Vec2(1));
  return size.x / size.y;
}

float Camera::reach(int layer) const {
  if (!orthographic && (layer == kLandscapeLayer || layer == kHorizonLayer)) return std::max(farClip, kHorizonDistance);
  const float limit = layerCullDistances.at(layer);
  // A cull distance of 0 sets no limit of its own. With a far clip of 300, 50 gives 50 and 500
  // gives 300.
  return limit > 0 ? std::min(limit, farClip) : farClip;
}

Vec2 Camera::halfExtentAt(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(toRadians(fieldOfView) / 2);
  return {halfHeight * aspect(), halfHeight};
}

Mat4 Camera::viewMatrix() const { return inverted(composeMatrix(object().position(), object().rotation())); }

Mat4 Camera::projectionMatrix() const {
  // Only the orthographic branch uses this, and its extent is the same at any distance. The
  // perspective far plane takes the horizon layer's reach, or land beyond `farClip` would be cut
  // off.
  const Vec2 half = halfExtentAt(0);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(toRadians(fieldOfView), aspect(), nearClip, reach(kHorizonLayer));
}

Vec3 Camera::worldToViewport(Vec3 world) const {
  constexpr float kNearestDistance = 1e-6f;
  const Vec3 local = transformPoint(viewMatrix(), world);
  // A point level with the camera would divide by zero. The true z is still returned, so a
  // negative one tells the caller that the point lies behind.
  const float distance = local.z == 0 ? kNearestDistance : local.z;
  return {Vec2(local) / halfExtentAt(distance) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
  // Fractions from 0 to 1 become -1 to 1 about the middle: 0.75 across is half way to the right
  // edge at that distance.
  return object().pose().at({(Vec2(point) * 2.f - 1.f) * halfExtentAt(point.z), point.z});
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec3 point = worldToViewport(world);
  const Rect rect = pixelRect();
  return {rect.min + Vec2(point) * rect.size(), point.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld({screenToViewport(point), point.z}); }

Vec2 Camera::screenToViewport(Vec2 point) const {
  const Rect rect = pixelRect();
  return (point - rect.min) / glm::max(rect.size(), Vec2(1));
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
  // At distance 1 the offsets are the slopes of the perspective ray. Orthographic rays are
  // parallel, and differ only in where they start on the near plane.
  const Vec2 across = (screenToViewport(screenPoint) * 2.f - 1.f) * halfExtentAt(1);
  const Vec3 direction = orthographic ? kForward : normalize(Vec3(across, 1));
  return {screenToWorld({screenPoint, nearClip}), object().rotation() * direction};
}

}  // namespace lumbreck
