/*
 * Shows the film's current shot name as a caption while the film runs, and ties the skip button to
 * the film. The start event switches the overlay on, and whichever ending comes switches it off
 * again.
 */
#include "game/presentation/film/station_cutscene_visuals.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/presentation/film/station_opening_cutscene.h"

namespace lumbreck {

void StationCutsceneVisuals::onEnable() {
  sequence = object().get<StationOpeningCutscene>();
  sequence->presentationCanvas = overlayCanvas;
  sequence->onStarted.subscribe(this, &StationCutsceneVisuals::Begin);
  for (Event<>* ending : sequence->endings()) ending->subscribe(this, &StationCutsceneVisuals::End);
  if (skipButton) skipButton->onClick.subscribe(sequence, &StationOpeningCutscene::Skip);
}

void StationCutsceneVisuals::onDisable() {
  End();
  if (!sequence) return;
  sequence->unsubscribeAll(*this);
  // The button's subscription is held for the film and not for this component, so the line above
  // does not remove it.
  if (skipButton) skipButton->onClick.unsubscribe(sequence, &StationOpeningCutscene::Skip);
}

void StationCutsceneVisuals::Begin() {
  showing = true;
  if (caption) caption->text = StationOpeningCutscene::kFirstCaption;
  overlayCanvas->object().setActive(true);
  overlayCanvas->setEnabled(true);
}

void StationCutsceneVisuals::onAfterFrame() {
  // An empty shot name leaves the last caption standing.
  if (showing && caption && !sequence->CurrentShot().empty()) caption->text = sequence->CurrentShot();
}

void StationCutsceneVisuals::End() {
  showing = false;
  if (overlayCanvas) overlayCanvas->object().setActive(false);
}

}  // namespace lumbreck
