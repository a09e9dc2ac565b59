/*
 * Holds down the crane key that the job calls for, and drives like DrivingBot whenever no pad is
 * under way or no fitting key is in reach.
 */
#include "playtest/bots/crane_bot.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/world/cranes/crane_pad.h"
#include "game/world/cranes/liftmanager.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

Ref<ui::Button> buttonToHold(const CranePad& pad) {
  for (const CranePad::Key& key : pad.keys) {
    // While the pad teaches, the first key that can be pressed is the one; after that it must also
    // match the job's advice.
    if (key.button->interactable && (pad.isTeaching() || pad.job->advice() == key.move)) return key.button;
  }
  return nullptr;
}

}  // namespace

bool CraneBot::recognisesLevel() const { return DrivingBot::recognisesLevel() && Scenes::find<liftmanager>(); }

Ref<CranePad> CraneBot::livePad() {
  for (const Ref<CranePad>& pad : Scenes::findAll<CranePad>()) {
    if (pad->job->isUnderWay()) return pad;
  }
  return nullptr;
}

void CraneBot::drive(Player& player, Cab& cab) {
  const Ref<CranePad> pad = livePad();
  const Ref<ui::Button> button = pad ? buttonToHold(*pad) : nullptr;
  const std::optional<Vec2> point = button ? Player::reach(button->object()) : std::nullopt;
  if (!point) return DrivingBot::drive(player, cab);

  // The key is held across frames and let go once it is no longer pressed or another choice, or
  // none, takes its place.
  player.press(*point);
  while (button->isPressed() && buttonToHold(*pad) == button) player.waitFrame();
  player.release();
}

}  // namespace lumbreck
