/*
 * Polls the current language on a timer and hands it to `show`, which each subclass implements by
 * swapping a text or toggling objects.
 */
#include "game/frontend/effects/language_switchers.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/theme/texts.h"

namespace lumbreck {

void LanguageFollower::onStart() {
  constexpr float kFirstPollSeconds = 1;
  constexpr float kPollSeconds = 0.5f;
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &LanguageFollower::checkrepeat);
}

void LanguageFollower::checkrepeat() { show(theme::isChinese()); }

void LanguageLabel::show(bool chinese) { object().get<ui::Text>()->text = chinese ? ChineseText : EnglishText; }

// Sets both objects on each poll, so exactly one is left active.
void LanguageObjects::show(bool chinese) {
  English_Object->setActive(!chinese);
  Chinese_Object->setActive(chinese);
}

}  // namespace lumbreck
