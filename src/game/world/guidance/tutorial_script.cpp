/*
 * Offers the tour on the first visit and otherwise clears its parts away at once. Accepting it
 * starts a chain of delayed calls, each showing one hint and booking the next.
 */
#include "game/world/guidance/tutorial_script.h"

#include "engine/storage/prefs.h"

namespace lumbreck {
namespace {

constexpr std::string_view kSeenKey = "UserTrain";
constexpr float kHintSeconds = 3;

}  // namespace

void TutorialScript::onStart() {
  const bool isFirstVisit = Prefs::getInt(kSeenKey) == 0;
  Prefs::setInt(kSeenKey, 1);
  BtnDialogue->setActive(isFirstVisit);
  if (!isFirstVisit) FalseTutorial();
}

void TutorialScript::OkBtn_Click() {
  BtnDialogue->setActive(false);
  nextHint_ = 0;
  showNextHint();
}

void TutorialScript::showNextHint() {
  showOnly(nextHint_++);
  // The index has already moved on: the seventh hint makes it 7, so the end is booked instead.
  invokeAfter(kHintSeconds, nextHint_ < kHintCount ? &TutorialScript::showNextHint : &TutorialScript::FalseTutorial);
}

void TutorialScript::showOnly(int hint) const {
  for (int index = 0; index < kHintCount; ++index) setActiveIfSet(hints[index], index == hint);
}

void TutorialScript::FalseTutorial() {
  // A hint still booked would otherwise appear after the tour was closed.
  cancelAllInvokes();
  showOnly(-1);
  for (const Ref<SceneObject>& part : {BtnDialogue, RaceBtnPanel, TutAnimatuon}) setActiveIfSet(part, false);
  Prefs::setInt(kSeenKey, 1);
}

}  // namespace lumbreck
