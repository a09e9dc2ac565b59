/*
 * Builds the on-screen pads with which the player works the cranes, inside one panel that the
 * level's jobs share. `addPad` makes the parts common to both cranes: a canvas, a motor sound, a
 * task card and the first keys of the `kKeys` table. `addMobileCranePad` and `addGantryPad` then
 * connect those keys to their own crane. A taught mobile crane also gets a tutorial, whose hands
 * point at the keys. The job's `stops` and their `craneControls` must be set before a pad is
 * added.
 */
#include "content/scenes/driving/features/cranes/crane_screen.h"

#include <array>

#include "content/scenes/driving/canvas/canvas_parts.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/hud_button_icons.h"
#include "game/theme/motion.h"
#include "game/world/cranes/crane_croller.h"
#include "game/world/cranes/crane_mode_tutorial.h"
#include "game/world/cranes/crane_pad.h"
#include "game/world/cranes/gantry_job.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/cranes/mobile_crane_controller.h"
#include "game/world/cranes/mobile_crane_job.h"

namespace lumbreck {
namespace {

using Crane = MobileCraneController;
using Tutorial = CraneModeTutorial;
using theme::Icon;
using theme::kMargin;

constexpr Vec2 kKeySize{164, 146};
// Leaves a gap of 14 between keys, which makes a column 178 wide and a row 160 high.
constexpr Vec2 kKeyPitch = {kKeySize.x + 14, kKeySize.y + 14};
constexpr float kMotorVolume = 0.45f;

struct KeyDesign {
  const char* name;
  const char* caption;
  Icon icon;
  /// The corner of the screen that it sits in, and its column and row from there.
  Vec2 corner;
  // Fractions are allowed: half a row up sets the left and right keys midway between forward and
  // backward.
  Vec2 cell;
  // Used by the mobile crane only; the gantry has a table of handlers of its own.
  Crane::Control control;
};

/// In the order of `CraneMove`.
constexpr std::array<KeyDesign, 10> kKeys{{
    {"CraneLeft", "LEFT", Icon::ArrowLeft, ui::kBottomLeft, {0, 0.5f}, Crane::kBodyLeft},
    {"CraneRight", "RIGHT", Icon::ArrowRight, ui::kBottomLeft, {2, 0.5f}, Crane::kBodyRight},
    {"CraneOut", "FORWARD", Icon::ArrowUp, ui::kBottomLeft, {1, 1}, Crane::kArmForward},
    {"CraneIn", "BACKWARD", Icon::ArrowDown, ui::kBottomLeft, {1, 0}, Crane::kArmBackward},
    {"HookDown", "HOOK DOWN", Icon::ChevronDown, ui::kBottomRight, {0, 0}, Crane::kHookDown},
    {"HookUp", "HOOK UP", Icon::ChevronUp, ui::kBottomRight, {0, 1}, Crane::kHookUp},
    {"BoomDown", "BOOM DOWN", Icon::ChevronDown, ui::kBottomRight, {1, 0}, Crane::kBoomDown},
    {"BoomUp", "BOOM UP", Icon::ChevronUp, ui::kBottomRight, {1, 1}, Crane::kBoomUp},
    {"LegsDown", "LEGS DOWN", Icon::ChevronDown, ui::kBottomRight, {2, 0}, Crane::kFeetDown},
    {"LegsUp", "LEGS UP", Icon::ChevronUp, ui::kBottomRight, {2, 1}, Crane::kFeetUp},
}};
/// The first keys: those that travel and hoist.
constexpr int kBasicKeys = 6;

CranePad::Key addKey(ui::Node pad, CraneMove move) {
  // The move is the index into the table, so a new `CraneMove` needs its design at the same
  // position.
  const KeyDesign& design = kKeys.at(static_cast<std::size_t>(move));
  // Offsets grow away from the corner, so x is mirrored on the right side: column 1 there lies 178
  // further left than column 0.
  const Vec2 inward{design.corner == ui::kBottomLeft ? 1 : -1, 1};
  const bool hoists = move == CraneMove::HookDown || move == CraneMove::HookUp;
  const ui::Node key = pad.button(design.name, theme::buttonSprite(theme::Style::Plain));
  // The pivot is in the middle so that the key shrinks toward its centre when pressed.
  // `addTutorial` also relies on it when it measures from the key's position.
  key.at(design.corner, (design.cell * kKeyPitch + kMargin) * inward, kKeySize).pivot(ui::kCenter);
  key.get<ui::Button>().pressedScale = 0.94f;
  key.get<ui::Button>().tints.disabled = Color(0.7f, 0.7f, 0.7f, 0.85f);
  const ui::Node progress = key.panel("Progress", theme::kGood.withAlpha(0.55f), 20).inset({8, 8});
  const ui::Node legend = key.child("Legend").alpha(1);
  legend.icon("Icon", theme::icon(design.icon), hoists ? theme::kGold : theme::kText).at({0, 20}, {68, 68});
  theme::label(legend, "Caption", design.caption, 24).bold().singleLine().edge(ui::kBottom, 34, 16, 10);
  const ui::Node hint = key.image("Hint", theme::frameSprite(), theme::kGold).with<theme::Pulse>(0.04f).hidden();
  // The progress fill starts empty and rises from the bottom of the key.
  return {move, key, legend, hint, progress.filled(ui::Fill::FromBottom, 0)};
}

CranePad& addPad(CraneJob& job, int keyCount) {
  const ui::Node root = ui::Node(*job.stops->craneControls).child("CranePad");
  job.controls = root.object().add<ui::Canvas>();
  // The level's pads lie in one panel, so each starts switched off and leaves it to its job to
  // show it.
  job.controls->setEnabled(false);
  auto& pad = root.object().add<CranePad>();
  pad.job = job;
  pad.motor = sounds::addSoundObject(root.object(), "Motor", sounds::kForkMotorLoop, kMotorVolume);

  const ui::Node card =
      driving_screen::hangUnderBanner(root.image("Task", theme::cardSprite()), 0, {kMargin, 0}, {560, 124});
  pad.tally = theme::heading(card.panel("Badge", theme::kWell, 20).at(ui::kLeft, {16, 0}, {104, 92}), "Tally", "",
                             theme::kHeadingSize, theme::kGold);
  pad.instruction =
      theme::label(card, "Instruction", "").bold().align(ui::kLeft).stretch({0, 0}, {1, 1}, {140, 12}, {-20, -12});
  // Keys are added in the order of `CraneMove` without gaps, which lets `buttonOf` use the move as
  // an index.
  for (int move = 0; move < keyCount; ++move) pad.keys.push_back(addKey(root, static_cast<CraneMove>(move)));
  return pad;
}

ui::Node buttonOf(const CranePad& pad, CraneMove move) {
  // Throws `std::out_of_range` for a move that the pad does not have, such as `BoomUp` on a pad
  // with six keys.
  return pad.keys.at(static_cast<std::size_t>(move)).button->object();
}

/// How the tutorial's hand comes to a key: on the pad itself, so that no other key covers it, and past no caption.
struct Approach {
  /// Of the hand, which points up unturned.
  float degrees;
  /// From the key's middle, in key sizes.
  Vec2 fingertip;
};

constexpr float kHandScale = 0.9f;
constexpr Approach kFromAbove{180, {0, 0.5f}};
/// The hoist keys stand one above the other, and the tutorial has none of the keys beside them.
constexpr Approach kFromTheMiddle{-90, {-0.5f, 0}};
/// Between the bottom of the screen and the caption of the key to the right, which stands half a row up.
constexpr Approach kFromLowRight{90, {0.5f, -0.38f}};

// Takes the moves that the tutorial points at; the default brings the hand down from above, turned
// by 180 degrees.
const Approach& approachTo(CraneMove move) {
  switch (move) {
    case CraneMove::HookDown:
    case CraneMove::HookUp: return kFromTheMiddle;
    case CraneMove::In: return kFromLowRight;
    default: return kFromAbove;
  }
}

void addTutorial(CranePad& pad, MobileCraneJob& job) {
  /// In the order of the tutorial's keys.
  constexpr std::array kMoves{CraneMove::HookDown, CraneMove::Left,  CraneMove::In,
                              CraneMove::Out,      CraneMove::Right, CraneMove::HookUp};
  auto& tutorial = pad.object().add<Tutorial>();
  tutorial.MBCScript = job.crane;
  pad.tutorial = tutorial;
  for (std::size_t index = 0; index < kMoves.size(); ++index) {
    // The position in `kMoves` becomes the tutorial's key, so the two orders must agree.
    const auto key = static_cast<Tutorial::Key>(index);
    const ui::Node button = buttonOf(pad, kMoves[index]);
    tutorial.faces[key] = button;
    tutorial.buttons[key] = button;
    // The key already drives the crane by now. These handlers come on top, so one press reaches
    // both the crane and the tutorial.
    button.onPress(tutorial, &Tutorial::pressDown, key).onRelease(tutorial, &Tutorial::pressUp, key);
    // There may be fewer pointers than keys. A key past the last pointer still reports its presses
    // but gets no hand.
    if (index >= tutorial.pointers.size()) continue;
    const Approach& approach = approachTo(kMoves[index]);
    const ui::Node hand =
        theme::pointingHand(pad.object(), "Pointer", {0, -20}).rotate(approach.degrees).scale(kHandScale).hidden();
    // The hand is a child of the pad, not of the key, so it needs the key's own corner as anchor
    // before the two positions can be compared.
    hand.box().setAnchors(kKeys.at(static_cast<std::size_t>(kMoves[index])).corner);
    // For `HookDown` the fingertip ends 82 left of the key's middle, which is half the key's width
    // of 164.
    hand.box().setPosition(button.box().position() + approach.fingertip * kKeySize);
    tutorial.pointers[key] = hand;
  }
}

}  // namespace

SceneObject& addCraneControls(const LevelContext& level) {
  SceneObject& controls = ui::Node(*level.master.RaceBtnPanel->parent()).child("CraneControls").hidden().object();
  // As the first sibling, the panel is drawn beneath the other controls.
  controls.setSiblingIndex(0);
  return controls;
}

void addMobileCranePad(MobileCraneJob& job, bool isTaught) {
  // A taught pad stops after the six basic keys, so it has neither the boom nor the legs.
  CranePad& pad = addPad(job, isTaught ? kBasicKeys : static_cast<int>(kKeys.size()));
  for (const CranePad::Key& key : pad.keys) {
    const int control = kKeys.at(static_cast<std::size_t>(key.move)).control;
    // Press passes the control to start, while release takes no argument and simply stops the
    // crane.
    buttonOf(pad, key.move)
        .onPress(job.crane, &Crane::startOperating, control)
        .onRelease(job.crane, &Crane::stopOperating);
  }
  const ui::Node camera =
      theme::pressable(ui::Node(pad.object()).button("CraneCamera", theme::buttonSprite(theme::Style::Plain)));
  // Sits above the two rows of keys: 2 * 160 + 22 puts it 342 higher than the margin.
  camera.at(ui::kBottomRight, {-kMargin, kMargin + 2 * kKeyPitch.y + 22}, {kKeySize.x, 120}).pivot(ui::kCenter);
  camera.onClick(job.stops, &liftmanager::ChangeCamera).icon("Icon", HudButtonIcons::Get("Camera")).size({92, 92});
  // The tutorial looks up finished keys and copies their positions, so it has to follow `addPad`.
  if (isTaught) addTutorial(pad, job);
}

void addGantryPad(GantryJob& job) {
  using Gantry = CraneCroller;
  struct Handlers {
    CraneMove move;
    void (Gantry::*press)();
    void (Gantry::*release)();
  };
  // The gantry names its motions differently from the captions: LEFT runs `HolderMoveUp`, and
  // FORWARD runs `FullStandMoveUp`. Every motion has a press and a release, since it goes on for
  // as long as the key is held.
  constexpr std::array<Handlers, kBasicKeys> kHandlers{{
      {CraneMove::Left, &Gantry::HolderMoveUp_press, &Gantry::HolderMoveUp_release},
      {CraneMove::Right, &Gantry::HolderMoveDown_press, &Gantry::HolderMoveDown_release},
      {CraneMove::Out, &Gantry::FullStandMoveUp_press, &Gantry::FullStandMoveUp_release},
      {CraneMove::In, &Gantry::FullStandMoveDown_press, &Gantry::FullStandMoveDown_release},
      {CraneMove::HookDown, &Gantry::HookMoveDown_press, &Gantry::HookMoveDown_release},
      {CraneMove::HookUp, &Gantry::HookMoveUp_press, &Gantry::HookMoveUp_release},
  }};
  const CranePad& pad = addPad(job, kBasicKeys);
  for (const auto& [move, press, release] : kHandlers) {
    // Finds the key by its move, so the order of the handlers does not matter, but each move must
    // be among the basic keys.
    buttonOf(pad, move).onPress(job.gantry, press).onRelease(job.gantry, release);
  }
}

}  // namespace lumbreck
