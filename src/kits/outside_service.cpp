/*
 * Runs delayed steps as sequences on one object kept across scenes, and turns exceptions from kit
 * calls into a logged false.
 */
#include "kits/outside_service.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

class Answers final : public Component {};

Ref<Answers> answers;

Sequence runAfter(float delaySeconds, std::function<void()> step) {
  co_await realSeconds(delaySeconds);
  step();
}

}  // namespace

void answerAfter(float realSeconds, std::function<void()> step) {
  // Made on first use, and made again if the host has been destroyed.
  if (!answers) {
    SceneObject& host = SceneObject::create("OutsideServices");
    Scenes::keepAcrossScenes(host);
    answers = host.add<Answers>();
  }
  answers->startSequence(runAfter(realSeconds, std::move(step)));
}

bool guardKitCall(const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& exception) {
    Log::error("Exception:{}", exception.what());
    return false;
  }
}

}  // namespace lumbreck
