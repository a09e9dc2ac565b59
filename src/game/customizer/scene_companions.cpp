/*
 * Drives three small parts of the character scene. When a walking character touches the train's
 * trigger, it is stopped, the screen fades and the menu loads a second later. The other two
 * components read a saved choice, the train or the gender, switch the matching object on and the
 * rest off, and leave a second step for half a second later.
 */
#include "game/customizer/scene_companions.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "game/customizer/character_customization_manager.h"
#include "game/services/ads_caller_manager.h"
#include "game/train/selected_train.h"

namespace lumbreck {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSmallBannerDelaySeconds = 0.5f;
constexpr Vec2 kSmallestScreenForBanner{1280, 720};
constexpr float kLayerDelaySeconds = 0.5f;

using Manager = characterCustomizationManager;

}  // namespace

void charactermanager::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kDriverTargetTag)) arrive();
}

void charactermanager::arrive() {
  if (hasArrived_) return;
  // Set before the sequence starts, so another trigger contact during the fade cannot start a
  // second fade and load.
  hasArrived_ = true;
  startSequence(nextmode());
}

Sequence charactermanager::nextmode() {
  object().get<Animator>()->setEnabled(false);
  // Nothing sets the body's speed once the animator has stopped.
  object().get<RigidBody>()->velocity = {};
  Manager::instance->fade->setActive(true);
  co_await seconds(kFadeSeconds);
  Manager::instance->LoadMainMenu("nexttomenu");
}

void selecttrainincharactercustomization::onStart() {
  const int selected = selectedTrain();
  // Sets every model, so it does not matter which were active before. A selection outside the list
  // leaves none showing.
  for (int train = 0; train < std::ssize(TrainModels); ++train) TrainModels[train]->setActive(train == selected);
  withAds(&AdsCallerManager::ShowAdaptiveBanner);
  invokeAfter(kSmallBannerDelaySeconds, &selecttrainincharactercustomization::showrectbanner);
}

void selecttrainincharactercustomization::showrectbanner() {
  // One short side is enough to drop the banner: 1280 by 700 goes without, 1280 by 720 gets it.
  if (Screen::width() < kSmallestScreenForBanner.x || Screen::height() < kSmallestScreenForBanner.y) return;
  withAds(&AdsCallerManager::ShowSmallBanner);
}

void SelectCharacter::onEnable() {
  invokeAfter(kLayerDelaySeconds, &SelectCharacter::ChangeCharacterLayer);
  const int gender = Prefs::getInt(Manager::kGenderKey);
  // With any other saved value both characters stay as they were, but the layer change is already
  // scheduled.
  if (gender != Manager::kMale && gender != Manager::kFemale) return;
  MaleCharacter->setActive(gender == Manager::kMale);
  FeMaleCharacter->setActive(gender == Manager::kFemale);
}

void SelectCharacter::Delay(SceneObject& parent) {
  // Starts from the children, so the parent itself keeps its layer.
  for (SceneObject* child : parent.children()) child->setLayerOfTree(kCharacterLayer);
}

}  // namespace lumbreck
