/*
 * Divides the way from the door's starting height to minHeight into equal steps; the forklift's
 * first entry starts a timer that takes them one by one and then destroys the trigger's object.
 */
#include "game/world/forklift/open_shutter.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kStepSeconds = 0.01f;

}  // namespace

void openShutter::onStart() {
  currentHeight = door->localScale().z;
  // From height 1 to 0.05 in 95 steps, each takes off 0.01.
  addValue = (currentHeight - minHeight) / static_cast<float>(steps);
}

void openShutter::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag("ForkLiftPlayer") || std::exchange(doorOpened, true)) return;
  for (const Ref<SceneObject>& arrow : directionObjects) arrow->setActive(false);
  if (audios) audios->play();
  invokeRepeating(0, kStepSeconds, &openShutter::a);
}

void openShutter::a() {
  door->setLocalScale(door->localScale() - kForward * addValue);
  if (++currentStep < steps) return;
  cancelInvoke(&openShutter::a);
  object().destroy();
}

}  // namespace lumbreck
