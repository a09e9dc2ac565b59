// The character scene's last stage: the walk to the train, by joystick or by itself.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/scene_companions.h"
#include "game/customizer/walk/player_camera.h"
#include "game/customizer/walk/third_person.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/gadsme_script.h"

namespace lumbreck {
namespace {

constexpr float kCheckSeconds = 0.1f;
constexpr float kIdleSecondsBeforeAutoWalk = 10;
// Applies to the forward and backward axis only, in either direction: 0.5 and -0.5 both count, and
// smaller drifts do not.
constexpr float kDeliberatePush = 0.5f;
constexpr float kAwayFromCameraDegrees = 180;
constexpr Vec3 kAutoWalkCameraPosition{0, 2, -2.4f};
/// At each check.
constexpr float kAutoWalkTurnDegrees = 5;
/// Well under the walk's pace: a character that has taken this long is stuck.
constexpr float kSlowestAutoWalkSpeed = 0.7f;
constexpr float kAutoWalkGraceSeconds = 3;

}  // namespace

void characterCustomizationManager::Continue() {
  SceneObject& character = customizer->object();
  Camera->setActive(false);
  CharacterCustomizationPanel->setActive(false);
  chractercamera->get<PlayerCamera>()->target = character;
  // Attached before the character turns, so that the camera swings round with it.
  chractercamera->setParent(character);
  character.setLocalRotation(euler(0, kAwayFromCameraDegrees, 0));
  chractercamera->setActive(true);
  chrtrcam = chractercamera->get<lumbreck::Camera>();
  GadsmeScript::announceCamera(chrtrcam);
  joystick->setActive(true);
  setActiveIfSet(targetMarker, true);
  invokeRepeating(kCheckSeconds, kCheckSeconds, &characterCustomizationManager::checkrepeat);
  // Starts the walk by itself after ten seconds, unless `checkrepeat` sees a deliberate push
  // first.
  invokeAfter(kIdleSecondsBeforeAutoWalk, &characterCustomizationManager::autositdriver);
  withAds(&AdsCallerManager::HideSmallBanner);
}

// Runs ten times a second in two stages. Until there is a goal it watches the joystick, and one
// firm push calls off the automatic walk for good; once there is a goal it steers the character.
void characterCustomizationManager::checkrepeat() {
  if (autoWalkGoal_) return headForTrain();
  if (std::abs(customizer->object().get<ThirdPersonUserControl>()->v) >= kDeliberatePush) {
    cancelInvoke(&characterCustomizationManager::autositdriver);
  }
}

void characterCustomizationManager::autositdriver() {
  Log::info("callautodiver");
  SceneObject& character = customizer->object();
  joystick->setActive(false);
  character.setLocalRotation(euler(0, kAwayFromCameraDegrees, 0));
  character.get<ThirdPersonUserControl>()->setEnabled(false);
  character.get<ThirdPersonCharacter>()->setautowalk();
  // Switched off so that it does not move the camera away from the fixed place set next.
  chractercamera->get<PlayerCamera>()->setEnabled(false);
  chractercamera->setLocalPosition(kAutoWalkCameraPosition);
  chractercamera->setRotation({});

  // If nothing carries the tag, the goal stays empty, `checkrepeat` does no steering, and the
  // distance counts as 0.
  autoWalkGoal_ = Scenes::findWithTag(kDriverTargetTag);
  const float metres = autoWalkGoal_ ? distance(autoWalkGoal_->position(), character.position()) : 0;
  // The time limit grows with the distance: 7 metres give 3 + 7 / 0.7 = 13 seconds, and a missing
  // goal gives 3. When it is up, the character arrives even if it is stuck.
  invokeAfter(kAutoWalkGraceSeconds + metres / kSlowestAutoWalkSpeed, &characterCustomizationManager::autostart);
}

/// The player may have edged sideways first, so straight ahead need not lead to the train.
void characterCustomizationManager::headForTrain() {
  SceneObject& character = customizer->object();
  // Height is left out of the direction, so that a goal higher or lower than the character does
  // not tilt it.
  const Quat toward = lookRotation(flattened(autoWalkGoal_->position() - character.position()));
  // At 5 degrees for each check, ten checks a second, a quarter turn takes about 1.8 seconds.
  character.setRotation(rotateTowards(character.rotation(), toward, kAutoWalkTurnDegrees));
}

void characterCustomizationManager::autostart() { customizer->object().get<charactermanager>()->arrive(); }

}  // namespace lumbreck
