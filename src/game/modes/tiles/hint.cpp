/*
 * Shows a level's route as markers that appear in turn, and moves the tutorial hands on as tiles
 * slide into triggers. A press enters through ShowHint, which hides a finished reveal, offers a
 * dialog when no hints are left, or starts the reveal and charges for it. The used flag is cleared
 * by a timer, so a press that follows closely is free. The tutorial compares the tile's name, and
 * on the third level the trigger's own name too, to pass to the next hand or to end.
 */
#include "game/modes/tiles/hint.h"

#include "engine/physics/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/modes/tiles/tile.h"
#include "game/modes/tiles/tile_progress.h"

namespace lumbreck::tiles {
namespace {

constexpr Color kHintColor = kWhite.withAlpha(0.65f);
constexpr float kMarkerSeconds = 0.1f;
constexpr float kFreeRepeatSeconds = 1.5f;
constexpr int kLastFreeLevel = 3;

void passOn(Ref<SceneObject> hand, Ref<SceneObject> nextHand) {
  setActiveIfSet(hand, false);
  setActiveIfSet(nextHand, true);
}

bool isShown(Ref<SceneObject> hand) { return hand && hand->isActiveSelf(); }

}  // namespace

void Hint::ShowHint() {
  // Putting a hint away is not asking for another, so it is neither charged nor refused.
  if (allShown_) return hideMarkers();
  if (Prefs::hintCount() <= 0 && !used) return GameManager::instance->ShowEarnHintsDialog();
  SoundManager::PlaySound(&SoundManager::hintSound);
  // A press while markers are still appearing plays the sound but must not start a second reveal
  // beside the first.
  if (!revealing_.isRunning()) revealing_ = startSequence(reveal());
  if (!used) charge();
}

void Hint::charge() {
  // Up to level 3 the count stays as it is; at level 4 a count of 5 drops to 4.
  if (GameManager::currentLevel > kLastFreeLevel) Prefs::setHintCount(Prefs::hintCount() - 1);
  used = true;
  invokeAfter(kFreeRepeatSeconds, &Hint::forgetCharge);
}

void Hint::hideMarkers() {
  for (const SceneObject* marker : object().children()) marker->get<SpriteRenderer>()->color = kClear;
  allShown_ = false;
}

Sequence Hint::reveal() {
  for (int marker = 0; marker < object().childCount(); ++marker) {
    co_await seconds(kMarkerSeconds);
    object().child(marker).get<SpriteRenderer>()->color = kHintColor;
  }
  allShown_ = true;
}

void puzzletutor::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kTileTag)) return;
  const std::string& tile = other.object().name();
  if (lvl1) {
    endUnless(tile != "tile_4");
  } else if (lvl2) {
    teachSecondLevel(tile);
  } else if (lvl3) {
    teachThirdLevel(tile);
  }
}

void puzzletutor::teachSecondLevel(std::string_view tile) {
  endUnless(tile != "tile_6");
  if (tile != "tile_2") return;
  passOn(firsthand, Hand2);
  object().setActive(false);
}

void puzzletutor::teachThirdLevel(std::string_view tile) {
  const std::string& trigger = object().name();
  if (tile == "tile_7") {
    endUnless(trigger == "collider 1");
    passOn(firsthand, Hand2);
    object().setActive(false);
  } else if (tile == "tile_6") {
    endUnless(trigger == "collider2");
    passOn(Hand2, Hand3);
  } else if (tile == "tile_2") {
    // This step counts only once both earlier hands are gone, so a tile_2 that arrives too soon
    // ends the tutorial.
    endUnless(trigger == "collider3" && !isShown(firsthand) && !isShown(Hand2));
    passOn(Hand3, Hand4);
    object().setActive(false);
  } else {
    endUnless(tile != "tile_3");
  }
}

void puzzletutor::endUnless(bool onCourse) const {
  if (!onCourse) setActiveIfSet(parrent, false);
}

}  // namespace lumbreck::tiles
