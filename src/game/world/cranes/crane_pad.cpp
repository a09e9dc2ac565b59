/*
 * Shows a crane job's state on its buttons, texts and yard marks, reading it anew on each frame.
 * While a tutorial is unfinished, the pad leaves the live buttons to it; otherwise the job
 * decides, and a hint appears when the player hesitates.
 */
#include "game/world/cranes/crane_pad.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/world/cranes/crane_mode_tutorial.h"

namespace lumbreck {
namespace {

constexpr float kHesitationSeconds = 1.5f;
constexpr float kDeadKeyAlpha = 0.3f;

}  // namespace

bool CranePad::isTeaching() const { return tutorial && !tutorial->TutorialFinish; }

void CranePad::onFrame() {
  const bool isHeld = std::ranges::any_of(keys, [](const Key& key) { return key.button->isPressed(); });
  // Any held key starts the count again, so a hint goes out on a press and comes back only after
  // more than 1.5 idle seconds.
  idleSeconds_ = isHeld ? 0 : idleSeconds_ + Time::delta();
  motor->setActive(isHeld);
  instruction->text = isTeaching() ? "Hold the button until the hand moves on" : job->instruction();
  tally->text = fmt::format("{}/{}", job->liftsDone(), job->lifts.size());
  for (const Key& key : keys) show(key);
}

void CranePad::show(const Key& key) const {
  ui::Button& button = *key.button;
  if (!isTeaching()) button.interactable = job->allows(key.move);
  // The tutorial leaves just the taught button live, so a live button is enough to know it by.
  const bool isTaught = isTeaching() && button.interactable;
  // Empty advice equals no move, so no hint lights up while there is nothing to do but wait.
  const bool isAdvised = !isTeaching() && idleSeconds_ > kHesitationSeconds && job->advice() == key.move;
  key.legend->alpha = button.interactable ? 1 : kDeadKeyAlpha;
  key.hint->setActive(isTaught || isAdvised);
  key.progress->fillAmount = isTaught ? tutorial->progress() : 0;
}

void CraneMarks::onAfterFrame() {
  loadFrame->setActive(job->phase() == CraneJob::Phase::Fetching);
  slotFrame->setActive(job->phase() == CraneJob::Phase::Carrying);
  ring->setActive(job->isUnderWay());
  // The aim belongs to the current lift, and there is none to ask for once the job is done.
  if (!job->isUnderWay()) return;

  const Vec3 aim = job->aim();
  const Vec3 hook = job->hook->position();
  for (const Ref<SceneObject>& frame : {loadFrame, slotFrame}) frame->setPosition(aim);
  ring->setPosition({hook.x, aim.y, hook.z});
  // The line is one unit high, so its scale is the gap: a hook at 9 over an aim at 2 gives 7.
  ring->findChild("Plumb")->setLocalScale({1, hook.y - aim.y, 1});
}

}  // namespace lumbreck
