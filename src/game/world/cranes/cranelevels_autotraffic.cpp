/*
 * Shows throttle hints when a trigger is touched, then sets the lever itself two seconds later.
 * The player's train brings it down to 0.1; the other train's tag brings it up to 0.8 and calls
 * for an automatic start.
 */
#include "game/world/cranes/cranelevels_autotraffic.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kHintSeconds = 2;
constexpr float kCrawlingLever = 0.1f;
constexpr float kDepartureLever = 0.8f;

}  // namespace

void CranelevelsAutotraffic::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kPlayerTag) && object().name() == kSlowDownName) {
    for (const auto& hint : {ReduceSpeedLimit, Down_Fingering_Img, Downfingerimg}) setActiveIfSet(hint, true);
    invokeAfter(kHintSeconds, &CranelevelsAutotraffic::OffAutoFinger);
    // Takes the trigger away so that this hint is not given twice; the other branch leaves its
    // trigger in place.
    object().setActive(false);
  } else if (other.object().hasTag("AiTrainColMulti")) {
    for (const auto& hint : {Up_Fingering_Img, Upfingerimg}) setActiveIfSet(hint, true);
    invokeAfter(kHintSeconds, &CranelevelsAutotraffic::OffAutoFingerUp);
  }
}

void CranelevelsAutotraffic::OffAutoFinger() {
  Scrolbar->setValue(kCrawlingLever);
  setActiveIfSet(Down_Fingering_Img, false);
}

void CranelevelsAutotraffic::OffAutoFingerUp() {
  Scrolbar->setValue(kDepartureLever);
  setActiveIfSet(Up_Fingering_Img, false);
  // The lever already stands at 0.8 when the start is called.
  GMstrScript->trainmoveScriipt->AutoStart();
}

}  // namespace lumbreck
