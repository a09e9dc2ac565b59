/*
 * Stages a crash with short-lived sparks, a one-shot sound, the swap of vehicle for wreck and a
 * vibration; it keeps no state between calls, and the sparks remove themselves.
 */
#include "game/train/rules/crash_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kSparkSeconds = 0.45f;
constexpr float kMetalVolume = 0.5f;

}  // namespace

void CrashEffect::flash(const SceneObject& speaker) const {
  showSparks(MetalEffectPos->pose());
  speaker.get<AudioSource>()->playOneShot(MetalSound, kMetalVolume);
}

void CrashEffect::showSparks(const Pose& pose) const {
  SceneObject& sparks = Metal_effectPrefab();
  sparks.setPose(pose);
  sparks.setActive(true);
  sparks.destroyAfter(kSparkSeconds);
}

void replaceWithWreck(Ref<SceneObject> vehicle, Ref<SceneObject> wreck) {
  if (wreck) {
    // Detached before the vehicle is hidden, because a child of an inactive object would not show
    // either.
    wreck->setParent(nullptr);
    wreck->setActive(true);
  }
  if (!vehicle) return;
  // The readouts go on showing the speed of a hidden train.
  for (const Ref<SplineController>& car : vehicle->findAllInTree<SplineController>()) car->setSpeed(0);
  vehicle->setActive(false);
}

void vibrateIfWanted() {
  // The setting is stored as text, and only the exact spelling "True" counts as on.
  if (Prefs::getString("Vibration") == "True") Device::vibrate();
}

}  // namespace lumbreck
