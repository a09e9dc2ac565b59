// The forklift's part of the driving screen: a stick for driving, a stick for the fork, and the guide's hints.
#include "content/scenes/driving/canvas/canvas_parts.h"
#include "content/scenes/driving/features/freight/forklift_rig.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/world/forklift/lifter_controller.h"
#include "kits/joystick/joystick.h"
#include "kits/vehicle/vehicle.h"
#include "kits/vehicle/vehicle_camera.h"

namespace lumbreck {
namespace {

constexpr float kStickSize = 360;
constexpr float kStickMargin = 70;
constexpr float kHandStroke = 110;
constexpr float kPointerDistance = 4;

ui::Node addStick(ui::Node stick, Vec2 corner, std::string caption, std::vector<Joystick::Keys> keys) {
  // The margin's sign follows the corner: 70 in from the left edge for a left corner, -70 from the
  // right edge for a right one.
  stick.at(corner, {corner.x == 0 ? kStickMargin : -kStickMargin, kStickMargin + 24}, Vec2(kStickSize));
  stick.get<Joystick>().keys = std::move(keys);
  const ui::Node plate = stick.panel("Plate", theme::kCardBottom.withAlpha(0.8f), kInfinity);
  theme::heading(plate.at(ui::kBottom, {0, -62}, {300, 52}), "Caption", std::move(caption), 30).inset({16, 4});
  return stick;
}

// A positive stroke puts the hand above the stick's middle, a negative one below it.
ui::Node addHand(ui::Node stick, std::string name, float stroke) {
  return theme::pointingHand(stick, std::move(name), {0, stroke}).hidden();
}

void addNotices(ui::Node controls, ForkliftGuide& guide) {
  constexpr Vec2 kTaskSize{800, 100};
  const ui::Node column = driving_screen::hangUnderBanner(controls.column("Tasks", 14, ui::kTop), 0.5f, {}, kTaskSize);
  guide.taskNotice = theme::notice(column, "Task", "", theme::Icon::Flag, theme::kGood).size(kTaskSize);
  guide.adviceNotice = theme::notice(column, "Advice", "", theme::Icon::Hint).size({560, 84});
  // The notices start without words; the guide keeps these text nodes so that it can fill them in.
  guide.taskText = guide.taskNotice->findInTree<ui::Text>(Include::Inactive);
  guide.adviceText = guide.adviceNotice->findInTree<ui::Text>(Include::Inactive);
}

}  // namespace

ForkliftScreen addForkliftScreen(const LevelContext& level) {
  // Taken before the panels move, because afterwards the button panel's parent is the train's
  // node.
  const ui::Node hud = *level.master.RaceBtnPanel->parent();
  const ui::Node train = hud.child("TrainControls").hidden();
  const ui::Node controls = hud.child("ForkliftControls");
  // Each goes to the front of the sibling list in turn, so the forklift's controls end up first
  // and the train's second.
  for (const ui::Node& panel : {train, controls}) panel.object().setSiblingIndex(0);
  // The throttle's hint goes with the train's controls, or it would point at the forks once the train stands.
  for (const Ref<SceneObject>& panel :
       {level.master.RaceBtnPanel, level.cameras.CameraBtnPanel, level.master.fingeruP}) {
    // Keeping the local placement preserves each panel's own offsets under the new parent.
    panel->setParent(train, Keep::Local);
  }

  const ui::Node drive = addStick(
      theme::joystick(controls, "DriveStick", std::string(Vehicle::kSteerAxis), std::string(Vehicle::kDriveAxis)),
      ui::kBottomLeft, "Drive and steer",
      {{Key::Left, Key::Right, Key::Down, Key::Up}, {Key::A, Key::D, Key::S, Key::W}});
  const ui::Node fork = addStick(theme::joystick(controls, "ForkStick", std::string(LifterController::kSpreadAxis),
                                                 std::string(LifterController::kLiftAxis)),
                                 ui::kBottomRight, "Forks", {{Key::Q, Key::E, Key::F, Key::R}});

  // The guide must sit on the controls' own object: the rig stores that object as rcccanvas, and
  // ForkliftDelivery gets the guide back from it for the second forklift.
  auto& guide = controls.object().add<ForkliftGuide>();
  driving_screen::hangUnderBanner(theme::iconButton(controls, "ForkliftViewBtn", theme::Icon::Eye), 0,
                                  {theme::kMargin, 0}, theme::kIconButtonSize)
      .onClick(guide, &VehicleCamera::showOtherView);
  addNotices(controls, guide);
  guide.upHand = addHand(fork, "UpHand", kHandStroke);
  guide.downHand = addHand(fork, "DownHand", -kHandStroke);
  guide.backHand = addHand(drive, "BackHand", -kHandStroke);
  // The one hand that is not hidden, so the first hint shown is to push the drive stick forward.
  guide.driveHand = theme::pointingHand(drive, "DriveHand", {0, kHandStroke});
  // ForkliftDelivery places its pallet on the fork at this same offset.
  guide.palletSeat = kPalletSeat;
  guide.pointer = level.props.addInactiveChild("Pointer");
  // The chevron is four units ahead of the pointer's origin, so turning the pointer swings it
  // round in a circle.
  addChevron(*guide.pointer, kForward * kPointerDistance);
  return {guide, train.object(), drive.object()};
}

}  // namespace lumbreck
