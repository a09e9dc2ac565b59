/*
 * Runs the kit behind the advertising boards and tells it which camera is rendering. The first
 * service enabled becomes the lasting instance and initialises the kit after a short delay.
 * Cameras reach the kit through the static announceCamera(), which needs that instance, and then
 * through OnCameraChange(), which needs isInitialized. A separate component hides its board at
 * start when a preference says so.
 */
#include "game/services/gadsme_script.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/services/lasting_service.h"
#include "game/services/service_keys.h"
#include "kits/ads/board_kit.h"

namespace lumbreck {
namespace {

constexpr float kInitialisationDelaySeconds = 0.21f;
constexpr float kFirstNoticeDelaySeconds = 0.2f;

}  // namespace

void GadsmeScript::announceCamera(Ref<Camera> camera) {
  if (_instance && camera) guardKitCall([camera] { _instance->OnCameraChange(camera); });
}

void GadsmeScript::onEnable() {
  if (becomeLastingInstance(*this, _instance)) {
    invokeAfter(kInitialisationDelaySeconds, &GadsmeScript::GadsmeInitialization);
  }
}

void GadsmeScript::OnCameraChange(Ref<Camera> newcamera) {
  if (!isInitialized) return;
  BoardKit::current().setCamera(newcamera);
  Log::info("Camera : {}", newcamera->object().name());
}

void GadsmeScript::GadsmeInitialization() {
  // The child-directed setting goes to the kit before it initialises. A false from guardKitCall
  // leaves the flag down, so later camera notices are dropped.
  isInitialized = guardKitCall([] {
    RegulationsSet();
    BoardKit::current().initialise();
    Log::info("gads me initilze");
  });
}

void GadsmeScript::RegulationsSet() { BoardKit::current().setChildDirected(false); }

void GadsmeScript::StopGadsme() {
  // The flag is cleared before the kit is called, so a second stop does nothing, and a kit that
  // never initialised is not terminated.
  if (std::exchange(isInitialized, false)) guardKitCall([] { BoardKit::current().terminate(); });
}

void CameraChangeGadsme::onEnable() {
  // A camera already held, from an earlier enabling or set from outside, is announced at once;
  // only the first lookup waits.
  if (_camera) return DelaySet();
  _camera = object().get<Camera>();
  invokeAfter(kFirstNoticeDelaySeconds, &CameraChangeGadsme::DelaySet);
}

void CameraChangeGadsme::DelaySet() { GadsmeScript::announceCamera(_camera); }

void gadsmebanneroffscript::onStart() {
  if (Prefs::getInt(service_keys::kBoardsOff) == 1) object().setActive(false);
}

}  // namespace lumbreck
