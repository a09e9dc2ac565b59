/*
 * Listens to cameras about to draw and adds a colour grade to those that show the world. The
 * grades share this look's settings and are remembered, so that onDisable removes just the ones
 * added here.
 */
#include "game/presentation/look/look.h"

#include "engine/core/resources.h"
#include "engine/render/camera.h"

namespace lumbreck {
namespace {

constexpr int kInterfaceLayer = 5;

}  // namespace

void DovuraDozuzLook::Install(Ref<Component> master) {
  if (master) master->object().getOrAdd<DovuraDozuzLook>();
}

void DovuraDozuzLook::onEnable() {
  if (!settings) settings = Resources::load<DovuraDozuzLookSettings>(DovuraDozuzLookSettings::kResourcePath);
  Camera::preRender().subscribe(this, &DovuraDozuzLook::prepareCamera);
}

void DovuraDozuzLook::onDisable() {
  Camera::preRender().unsubscribe(this);
  for (const Ref<DovuraDozuzColorGrade>& grade : std::exchange(installed, {})) {
    if (!grade) continue;
    grade->setEnabled(false);
    grade->destroy();
  }
}

void DovuraDozuzLook::prepareCamera(Ref<Camera> camera) {
  if (!camera || camera->target || &camera->object().scene() != &object().scene()) return;
  // A camera that draws nothing but layer 5 has mask 32 and leaves 0, so it gets no grade. Mask 33
  // leaves 1 and does.
  const bool drawsWorld = (camera->cullingMask & ~layerBit(kInterfaceLayer)) != 0;
  if (!drawsWorld || camera->object().get<DovuraDozuzColorGrade>()) return;
  // Drops entries whose grade has gone with its camera, so the list does not grow.
  std::erase_if(installed, [](const Ref<DovuraDozuzColorGrade>& grade) { return !grade; });
  installed.emplace_back(camera->object().add<DovuraDozuzColorGrade>(settings));
}

}  // namespace lumbreck
