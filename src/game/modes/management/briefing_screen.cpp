/*
 * Switches one screen between briefing and loading picture, with the picture's opacity set anew
 * after each frame from what is showing.
 */
#include "game/modes/management/briefing_screen.h"

#include "engine/ui/image.h"
#include "game/levels/loading_screen_skin.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {

void BriefingScreen::showBriefing(Ref<SceneObject> screen) { setActiveIfSet(screen, true); }

void BriefingScreen::showLoading(Ref<SceneObject> screen) {
  if (!screen) return;
  // With the briefing off, `onAfterFrame` keeps the picture opaque.
  screen->get<BriefingScreen>()->briefing->setActive(false);
  screen->setActive(true);
  LoadingScreenSkin::Apply(screen);
}

void BriefingScreen::onAfterFrame() {
  const bool showsLevel = briefing->isActiveSelf() && !Sceneloader::IsLoading();
  object().get<ui::Image>()->color.a = showsLevel ? 0 : 1;
}

}  // namespace lumbreck
