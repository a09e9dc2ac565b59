#include "playtest/bots/character_bot.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/box.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/scene_companions.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using Manager = characterCustomizationManager;

/// Closes whatever is open, and puts back anything that is only being tried on.
void saveAndSetOff(Player& player, const Manager& manager) {
  while (manager.Camera->isActiveSelf()) {
    const std::string_view ownPreset = kPresetNames.at(Prefs::getInt("AvatarSelected"));
    for (const std::string_view control :
         {"NotEnoughOk", "PurchasedOk", "CloseBtn", "ChooseBtn", "SaveBtn", "ContinueBtn"}) {
      if (Player::canTap(control)) player.tap(control);
    }
    if (!manager.SaveBtn->isActiveSelf() && Player::canTap(ownPreset)) player.tap(ownPreset);
    player.waitFrame();
  }
}

/// The way to push the stick, which counts from the camera, to head for the train.
Vec2 stickToward(const SceneObject& goal, const Manager& manager) {
  const Vec3 way = flattened(goal.position() - manager.customizer->object().position());
  const Vec3 seen = euler(0, -headingOf(manager.chractercamera->forward()), 0) * way;
  return directionOf(Vec2(seen.x, seen.z));
}

}  // namespace

bool CharacterBot::recognisesLevel() const { return static_cast<bool>(Manager::instance); }

Outcome CharacterBot::outcome() const {
  return Manager::instance && Manager::instance->fade->isActive() ? Outcome::Won : Outcome::None;
}

void CharacterBot::play(Player& player) {
  const Manager& manager = *Manager::instance;
  saveAndSetOff(player, manager);
  player.waitFrame();
  const SceneObject& goal = *Scenes::findWithTag(kDriverTargetTag);
  // Once the character walks by itself there is no stick to hold.
  if (Player::canTap("Joystick")) {
    const Rect stick = manager.joystick->findChild("Joystick")->get<ui::Box>()->screenRect();
    player.press("Joystick");
    while (outcome() == Outcome::None) player.move(stick.center() + stickToward(goal, manager) * stick.size() / 2.f);
    player.release();
  }
  while (outcome() == Outcome::None) player.waitFrame();
}

}  // namespace lumbreck
