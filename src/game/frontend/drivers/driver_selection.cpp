/*
 * Runs the driver screen in two parts: a camera that browses the drivers, and a walker on each
 * driver. `select` saves the choice, enables that driver's walker and moves the camera to watch
 * it. Two waypoint triggers advance the walk; after the second, the walker opens the train's doors
 * through the screen, waits briefly and returns to the menu.
 */
#include "game/frontend/drivers/driver_selection.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "game/customizer/scene_companions.h"
#include "game/frontend/garage/train_shop.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/train/selected_train.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr std::string_view kSelectDriverKey = "SelectDriver";
constexpr float kWalkSpeed = 0.75f;
constexpr float kBrowseTurnPerSecond = 0.5f;
constexpr float kFollowTurnPerSecond = 4;
constexpr float kSkipSeconds = 1;
constexpr float kBoardingSeconds = 0.5f;

void returnToMenu() {
  if (MenuLumbreckTrain::_instance) MenuLumbreckTrain::_instance->driverselectionskip();
}

}  // namespace

void driverselection::onEnable() {
  for (const Ref<driverwalkanim>& driver : drivers) {
    driver->setEnabled(false);
    driver->standAtHome();
    driver->driveranimatr->setEnabled(true);
    driver->driveranimatr->setBool("Walk", false);
    driver->driveranimatr->speed = 1;
  }
  showOnly(TrainModels, selectedTrain());
  const int stored = Prefs::getInt(kSelectDriverKey);
  // A saved index outside the list falls back to the first driver.
  turnTo(stored >= 0 && stored < std::ssize(drivers) ? stored : 0);
}

void driverselection::turnTo(int driver) {
  const int count = static_cast<int>(driverscampos.size());
  drivers.at(counter)->driveranimatr->setBool("salute", false);
  // Adding the count first keeps the remainder from going negative: with 4 drivers, -1 becomes 3
  // and 4 becomes 0.
  counter = (driver + count) % count;
  drivers.at(counter)->driveranimatr->setBool("salute", true);
}

void driverselection::onAfterFrame() {
  // During the walk the camera stays where `select` put it and only turns to follow.
  if (!driverwalkCamposbool) {
    object().setPosition(moveTowards(object().position(), driverscampos[counter]->position(), step));
  }
  const Quat facing = lookRotation(driverscamtarget[counter]->position() - object().position());
  const float turnPerSecond = driverwalkCamposbool ? kFollowTurnPerSecond : kBrowseTurnPerSecond;
  object().setRotation(lerp(object().rotation(), facing, turnPerSecond * Time::delta()));
}

void driverselection::select() {
  Prefs::setInt(kSelectDriverKey, counter);
  btnspanel->setActive(false);
  driverwalkanim& driver = *drivers[counter];
  driver.setEnabled(true);
  driver.speed = kWalkSpeed;
  // Matches the stride to the ground speed: a `strideSpeed` of 1.5 plays the cycle at half speed.
  driver.driveranimatr->speed = kWalkSpeed / driver.strideSpeed;
  driver.driveranimatr->setBool("salute", false);
  driver.driveranimatr->setBool("Walk", true);
  driverwalkCamposbool = true;
  object().setPose(driver.driverwalkCampos.at(selectedTrain())->pose());
}

Sequence driverselection::skip() {
  co_await seconds(kSkipSeconds);
  returnToMenu();
}

void driverselection::setDoorsOpen(bool open) {
  const Ref<SceneObject> train = TrainModels.at(selectedTrain());
  if (!train) return;
  for (const Ref<Animator>& car : train->findAllInTree<Animator>()) car->setBool("DoorOpen", open);
}

void driverselection::onDisable() {
  // Undoes what `select` and the walk changed, so the next visit starts with the camera at home,
  // the buttons shown and the doors closed.
  if (campos) object().setPose(campos->pose());
  driverwalkCamposbool = false;
  setActiveIfSet(btnspanel, true);
  setDoorsOpen(false);
}

void driverwalkanim::standAtHome() {
  object().setLocalPosition(characterpos->localPosition());
  object().setLocalRotation(characterpos->localRotation());
}

void driverwalkanim::onEnable() {
  standAtHome();
  // The last waypoint depends on the train, so it is placed anew for each walk.
  Target2->setPosition(lasttargetpos.at(selectedTrain())->position());
  loadlevel = false;
}

void driverwalkanim::onTriggerEnter(Collider& other) {
  // The trigger can also fire on a disabled component, and a driver who isn't walking must not
  // count waypoints.
  if (isEnabled() && other.object().hasTag(kDriverTargetTag)) ++counter;
}

void driverwalkanim::onAfterFrame() {
  if (counter >= 2) {
    // The exchange lets boarding start only once, though this branch runs on each later frame.
    if (!std::exchange(loadlevel, true)) startSequence(board());
    return;
  }
  const Vec3 waypoint = (counter == 0 ? Target1 : Target2)->position();
  object().setPosition(moveTowards(object().position(), waypoint, speed * Time::delta()));
  swingTowards(object(), waypoint);
}

Sequence driverwalkanim::board() {
  driverslctnscreen->setDoorsOpen(true);
  driveranimatr->setEnabled(false);
  co_await seconds(kBoardingSeconds);
  returnToMenu();
}

void driverwalkanim::onDisable() {
  // The next walk must begin at `Target1`, and `select` sets the speed again after enabling.
  speed = 0;
  counter = 0;
}

}  // namespace lumbreck
