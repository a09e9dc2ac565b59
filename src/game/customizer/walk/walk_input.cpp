/*
 * Holds the walk's button requests as shared flags for other components to read, and turns the
 * first touch into a look delta.
 */
#include "game/customizer/walk/walk_input.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace lumbreck {
namespace {

constexpr float kVehicleChangeSeconds = 3;

}  // namespace

void GameControl::onFrame() { drivingTimer = moveTowards(drivingTimer, 0, Time::delta()); }

void GameControl::setDriving(bool inVehicle) {
  // Ignores a change for three seconds after the last one. The exact comparison works because
  // `moveTowards` stops at 0 without passing it.
  if (drivingTimer != 0) return;
  driving = inVehicle;
  drivingTimer = kVehicleChangeSeconds;
}

bool LookPanel::IsInside(Vec2 pos) { return pos.x > Screen::size().x / 2; }

void LookPanel::onFrame() {
  if (Input::touches().empty()) return;
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Began && IsInside(touch.position)) {
    isTouching = true;
    lastPos = touch.position;
  } else if (touch.phase == TouchPhase::Moved && isTouching) {
    lookDelta = touch.position - lastPos;
    lastPos = touch.position;
  } else if (touch.isOver()) {
    // A cancelled touch never ends, and would leave the camera turning for good.
    letGo();
  }
}

void LookPanel::letGo() {
  isTouching = false;
  lookDelta = Vec2();
}

}  // namespace lumbreck
