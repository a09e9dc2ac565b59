// The driver selection: three drivers on the platform beside the chosen train, and its buttons.
#include "content/models/characters/character.h"
#include "content/models/people/people.h"
#include "content/scenery/scenery_plan.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/scenes/menu/menu_station.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/customizer/scene_companions.h"
#include "game/frontend/drivers/driver_selection.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/presentation/look/cinematic_filter.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::kMargin;
using theme::Style;

// The order of kDrivers is also the order of the lists that addDriverPlace fills, so one index
// picks the same person on the card, on the platform and for the camera.
struct Driver {
  const char* name;
  const char* note;
  float x;
};

constexpr Driver kDrivers[] = {{"Arthur", "Thirty years on the footplate", -5.1f},
                               {"Maya", "Never a minute late", -3.85f},
                               {"Theo", "The smoothest brakes on the line", -2.6f}};

// The drivers stand in one row at this z, 2.6 short of the first door.
constexpr float kRowZ = kFirstDoorZ - 2.6f;
// Walkers and waypoints share this radius, so two spheres meet once their centres are less than
// 0.24 apart.
constexpr float kReach = 0.12f;

// The height counts from the platform's surface, so a chest 1.25 above it is passed as 1.25.
constexpr Vec3 onPlatform(float x, float z, float up = 0) { return {x, kPlatformHeight + up, z}; }

// The eye and the target must differ, because their difference gives the viewing direction.
SceneObject& addViewpoint(SceneObject& stage, Vec3 eye, Vec3 target) {
  return stage.addChild("Viewpoint", eye, lookRotation(target - eye));
}

SceneObject& addWaypoint(SceneObject& stage, Vec3 position) {
  SceneObject& waypoint = stage.addChild("Waypoint", position);
  waypoint.setTag(std::string(kDriverTargetTag));
  waypoint.add<SphereCollider>(kReach, Vec3(), Solidity::Trigger);
  return waypoint;
}

/// The figure itself comes later: see `StageDoor`.
void addDriverPlace(SceneObject& stage, driverselection& screen, const Driver& driver) {
  constexpr float kChest = 1.25f;
  const Vec3 home = onPlatform(driver.x, kRowZ);
  SceneObject& person = stage.addChild(driver.name);
  person.add<RigidBody>(Motion::Kinematic);
  person.add<SphereCollider>(kReach);
  auto& walker = person.add<driverwalkanim>();
  walker.setEnabled(false);
  walker.strideSpeed = kPersonWalkSpeed;

  walker.driverslctnscreen = screen;
  // Home hangs on the stage and not on the person, so it stays in place when the person walks off.
  // The half turn makes it face back along z, towards the viewpoint.
  walker.characterpos = stage.addChild("Home", home, euler(0, 180, 0));
  // The three lists grow together, one entry per driver. The chest is a child of the person and
  // moves with it, while the viewpoint stays on the stage.
  screen.drivers.emplace_back(walker);
  screen.driverscamtarget.emplace_back(person.addChild("Chest", kUp * kChest));
  // For Arthur at x -5.1 the eye is at x -5.55, 1.5 above the platform and 3 in front, looking
  // slightly down at the chest.
  screen.driverscampos.emplace_back(addViewpoint(stage, home + Vec3(-0.45f, 1.5f, -3), home + kUp * kChest));
}

/// Every train has its first door in the same place.
void addWayToDoor(SceneObject& stage, driverselection& screen) {
  // Both waypoints share the door's z, so the stretch between them runs straight across the
  // platform to its edge.
  SceneObject& opposite = addWaypoint(stage, onPlatform(-2.7f, kFirstDoorZ));
  SceneObject& threshold = addWaypoint(stage, onPlatform(-kPlatformEdge, kFirstDoorZ));
  SceneObject& door = stage.addChild("Door", threshold.localPosition());
  SceneObject& view = addViewpoint(stage, onPlatform(-4.9f, kRowZ - 4.6f, 1.9f), onPlatform(-3.2f, kRowZ + 1, 1));
  // The drivers must already be placed, because one added later would get no targets.
  for (const Ref<driverwalkanim>& walker : screen.drivers) {
    walker->Target1 = opposite;
    walker->Target2 = threshold;
    // Both lists need one slot per train kind, and the same object fills each slot.
    walker->lasttargetpos.assign(kTrainKinds.size(), door);
    walker->driverwalkCampos.assign(kTrainKinds.size(), view);
  }
}

// Builds the stage while it is inactive and leaves it to StageDoor to switch on. The drivers come
// before the way to the door and the first camera position, since both read the lists that the
// drivers fill.
driverselection& addStage(Menu& menu) {
  SceneObject& stage = SceneObject::createInactive("Driver Stage");
  menu.driverselectstuff = stage;
  SceneObject& eye = stage.addChild("Driver Camera");
  eye.add<Camera>(CameraSettings{.fieldOfView = 34, .cullingMask = kWorldLayers});
  eye.add<DovuraDozuzCinematic::DovuraDozuzCinematicFilter>();
  auto& screen = eye.add<driverselection>();
  screen.step = 0.06f;
  screen.TrainModels = menu.Trains;
  for (const Driver& driver : kDrivers) addDriverPlace(stage, screen, driver);
  addWayToDoor(stage, screen);
  screen.campos = screen.driverscampos.front();
  eye.setPose(screen.campos->pose());
  return screen;
}

// Sets the chosen driver's texts after each frame, so no button has to report a change. The
// counter must stay within 0 to 2, because it indexes kDrivers directly.
class DriverPlate final : public Component {
 public:
  DriverPlate(Ref<driverselection> screen, Ref<ui::Text> name, Ref<ui::Text> note)
      : screen_(screen), name_(name), note_(note) {}

  void onAfterFrame() override {
    name_->text = kDrivers[screen_->counter].name;
    note_->text = kDrivers[screen_->counter].note;
  }

 private:
  Ref<driverselection> screen_;
  Ref<ui::Text> name_;
  Ref<ui::Text> note_;
};

/// Opens the screen. The detailed figures are slow to make, so the first visit makes them, behind a curtain.
class StageDoor final : public Component {
 public:
  StageDoor(Ref<Menu> menu, Ref<driverselection> screen, Ref<SceneObject> curtain)
      : menu_(menu), screen_(screen), curtain_(curtain) {}

  void open() { startSequence(dressAndOpen()); }

 private:
  Sequence dressAndOpen() {
    curtain_->setActive(true);
    for (int index = 0; index < std::ssize(screen_->drivers); ++index) {
      const Ref<driverwalkanim> walker = screen_->drivers[index];
      // A walker with an animator already has its figure, so a later visit skips the slow work and
      // opens without waiting.
      if (walker->driveranimatr) continue;
      // The wait gives the curtain a frame to appear and puts the slow builds in separate frames.
      co_await nextFrame();
      // The index also picks which figure is made, and the stored animator marks this place as
      // done.
      walker->driveranimatr = addDriver(walker->object(), index).get<Animator>();
    }
    // From here on nothing waits, so the menu's canvas and camera give way to the stage and its
    // own camera in one step.
    curtain_->setActive(false);
    menu_->mainmenuCanvas->setActive(false);
    menu_->object().get<Camera>()->setEnabled(false);
    menu_->driverselectstuff->setActive(true);
    menu_->driverselectcanvas->setActive(true);
  }

  Ref<Menu> menu_;
  Ref<driverselection> screen_;
  Ref<SceneObject> curtain_;
};

void addButtons(Menu& menu, driverselection& screen) {
  const ui::Node canvas = ui::canvas("DriverCanvas").hidden();
  menu.driverselectcanvas = canvas;
  const ui::Node panel = canvas.child("Buttons").with<ui::SafeArea>();
  screen.btnspanel = panel;
  addEdgeShade(panel, ui::kTop, 280, 0.55f);
  addHeader(panel, "Choose your driver").onClick(menu, &Menu::driverselectionback);
  theme::iconButton(panel, "PreviousDriverBtn", Icon::ChevronLeft)
      .at(ui::kLeft, {kMargin, 30}, {116, 150})
      .onClick(screen, &driverselection::previous);
  theme::iconButton(panel, "NextDriverBtn", Icon::ChevronRight)
      .at(ui::kRight, {-kMargin, 30}, {116, 150})
      .onClick(screen, &driverselection::next);
  theme::button(panel, "SkipDriverBtn", "Skip")
      .at(ui::kTopRight, {-kMargin, -56}, {224, 88})
      .onClick(screen, &driverselection::skipbtn_click);
  theme::button(panel, "SelectDriverBtn", "Select", Style::Primary, Icon::Check)
      .at(ui::kBottomRight, {-kMargin, kMargin}, {420, 140})
      .onClick(screen, &driverselection::select);

  theme::notice(panel, "Hint", "Tap an arrow to meet the others", Icon::Hint)
      .at(ui::kBottom, {90, kMargin + 14}, {700, 112})
      .with<GobjFalse>()
      .object()
      .setActive(true);

  const ui::Node card = theme::card(panel, "NameCard").at(ui::kBottomLeft, Vec2(kMargin), {600, 160});
  const ui::Node name = theme::heading(card, "Name", "", 54).align(ui::kLeft).edge(ui::kTop, 70, 20, kMargin);
  const ui::Node note = theme::label(card, "Note", "", 32, theme::kMutedText).align(ui::kLeft);
  card.with<DriverPlate>(screen, name, note.edge(ui::kTop, 46, 90, kMargin));
}

}  // namespace

// The stage comes first because the buttons bind to its screen component. StageDoor sits on the
// menu's object, as the stage is still inactive when the button is pressed. ModePanel must already
// exist.
void addDriverSelection(const Parts& parts) {
  Menu& menu = parts.menu;
  driverselection& screen = addStage(menu);
  addButtons(menu, screen);
  // Touchable, so that taps land on the curtain and not on the menu while the figures are made.
  const ui::Node curtain = parts.dialogs.panel("Curtain", theme::kScrim).touchable().hidden();
  theme::heading(theme::card(curtain, "Card").size({720, 140}), "Text", "Loading Please wait ...");
  theme::button(*menu.ModePanel, "DriverBtn", "Driver", Style::Plain, Icon::Person)
      .at(ui::kTopRight, {-kMargin, -56}, {280, 88})
      .onClick(menu.object().add<StageDoor>(menu, screen, curtain), &StageDoor::open);
}

}  // namespace lumbreck::menu_scene
