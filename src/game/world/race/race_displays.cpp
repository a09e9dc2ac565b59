/*
 * Runs the countdown as a timed sequence whose events let other components follow it, and shows
 * the player's place from two marker counts. The lamps keep their own count of calls, so they hold
 * no timing themselves. The place is worked out anew at each step and keeps no history but the
 * text on screen.
 */
#include "game/world/race/race_displays.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/theme/palette.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_move.h"
#include "game/world/race/race_markers.h"

namespace lumbreck {
namespace {

struct Count {
  const char* text;
  float shownSeconds;
};

constexpr float kReadySeconds = 4;
constexpr Count kCounts[] = {{"3", 1.5f}, {"2", 1.5f}, {"1", 1}};
constexpr Count kGo{"Go...", 1.5f};

}  // namespace

void RacingtrainReadyMsg::onStart() { startSequence(countDown()); }

// From the start of the sequence, "3" shows at 4 s, "2" at 5.5, "1" at 7 and "Go..." at 8; the
// object is hidden at 9.5.
Sequence RacingtrainReadyMsg::countDown() {
  co_await seconds(kReadySeconds);
  for (const Count& count : kCounts) {
    readytxt->text = count.text;
    onCount();
    co_await seconds(count.shownSeconds);
  }
  readytxt->text = kGo.text;
  startpointer->setActive(true);
  onGo();
  co_await seconds(kGo.shownSeconds);
  object().setActive(false);
}

void StartLights::onStart() { train->trainstop = true; }

void StartLights::count() {
  // `at` throws once the lamps run out, so there must be at least as many red lamps as counts.
  redLamps.at(lit_++)->setActive(true);
  countSound->play();
}

void StartLights::go() {
  for (const Ref<SceneObject>& lamp : redLamps) lamp->setActive(false);
  greenLamps->setActive(true);
  goSound->play();
  train->trainstop = false;
}

void RaceRankShow::onStart() { Rankshowtext->text.clear(); }

void RaceRankShow::onStep() {
  // With 4 markers against 3 the lead is 1 and the player is first.
  const int lead = TrainCollisionScriptScript->PlayerTrainPoints - RaceTrainColScript->AITrainpoints;
  if (lead == 0) return;
  Rankshowtext->text = lead > 0 ? "1st" : "2nd";
  Rankshowtext->color = lead > 0 ? theme::kGold : theme::kText;
}

}  // namespace lumbreck
