// The controls are plain here: the skins in game/presentation/hud give them their faces when the level starts.
#include "content/scenes/driving/canvas/canvas_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/presentation/hud/train_control_art.h"
#include "game/theme/motion.h"
#include "game/train/train_move.h"
#include "game/world/guidance/junction_aids.h"

namespace lumbreck::driving_screen {
namespace {

using theme::kMargin;

constexpr Vec2 kActionSize{132, 132};
constexpr Vec2 kJunctionButtonSize{200, 110};
constexpr float kGap = 24;
/// Over the junction buttons and their lamps and arrows.
constexpr float kActionRow = 300;
constexpr float kPlainRadius = 16;
constexpr float kPressedScale = 0.94f;

// A flat card with a caption and no sprite, which shrinks to 94 % of its size while pressed.
ui::Node plainButton(ui::Node parent, std::string name, std::string caption) {
  const ui::Node button = parent.button(std::move(name), nullptr, theme::kCardTop).rounded(kPlainRadius);
  button.get<ui::Button>().pressedScale = kPressedScale;
  theme::label(button, "Caption", std::move(caption));
  return button;
}

// Takes `middle` as an offset from the lower right corner, so x is negative and y positive for a
// place on the screen. The anchors move to that corner after the element is placed, and the
// control then keeps its distance from the corner whatever the width of the canvas.
ui::Node fromBottomRight(ui::Node element, Vec2 middle, Vec2 size) {
  element.at(middle, size).box().setAnchors(ui::kBottomRight);
  return element;
}

// Track, fill and lever share one middle and one size, so they lie exactly over each other and
// have to be changed together. The middle is 259 above the margin, about half of 450 × 1.15 =
// 517.5, so a card grown by 15 % about that point still ends at the margin.
void addThrottle(ui::Node panel, const Wiring& wiring) {
  fromBottomRight(panel.panel("ThrottleTrack", theme::kCardTop, kPlainRadius), kLeverMiddle, kLeverSize);
  wiring.move.ImagFill = fromBottomRight(panel.panel("ThrottleFill", theme::kAccent), kLeverMiddle, kLeverSize)
                             .filled(ui::Fill::FromBottom, 0);
  const ui::Node lever = fromBottomRight(panel.child("Throttle"), kLeverMiddle, kLeverSize).touchable();
  ui::Scrollbar& control = lever.object().add<ui::Scrollbar>();
  control.direction = ui::Direction::BottomToTop;
  control.handle = lever.child("Sliding Area").panel("Handle", theme::kText, kPlainRadius);
  // Press and release go to the master, whereas the scrollbar itself and the fill are handed to
  // the train's movement.
  lever.onPress(wiring.master, &GameMaster::TrackSlider_PointerDownClick)
      .onRelease(wiring.master, &GameMaster::TrackSlider_PointerUpClick);
  wiring.move.ScrollbarSize = control;
}

void addBrake(ui::Node panel, const Wiring& wiring) {
  const ui::Node brake = fromBottomRight(panel.child("BrakeBtn"), {-352, 115}, {170, 158});
  brake.onPress(wiring.move, &TrainMove::BrakesApply_Click).onRelease(wiring.move, &TrainMove::BrakesApplyOFF_Click);
  brake.get<ui::Button>().pressedScale = kPressedScale;
  // The two faces lie on the same button and only the off one starts visible. The caption is added
  // after both, so that neither covers it.
  wiring.move.BrakeOff = brake.panel("BrakeOff", theme::kBad, kPlainRadius);
  wiring.move.BrakeON = brake.panel("BrakeON", theme::kAccentDeep, kPlainRadius).hidden();
  theme::label(brake, "Caption", "BRAKE");
  wiring.screen.brakeButton = brake;
}

/// The gauge only tells the three pictures apart, so they can share their pixels.
ui::SpritePtr factorPicture() { return std::make_shared<Sprite>(*TrainControlArt::SpeedCard()); }

void addSpeedSelector(ui::Node panel, const Wiring& wiring) {
  const ui::Node button = theme::pressable(panel.image("SpeedBtn", factorPicture()));
  fromBottomRight(button, {-352, 400}, {170, 310}).onClick(wiring.move, &TrainMove::speedmulti);
  speedmultiplier& control = button.object().add<speedmultiplier>();
  control.speedmultiBtn = button;
  // The first factor is the very sprite that the button already shows, so the control starts out
  // in that state. The other two are separate copies: were one sprite used for all three, the
  // factors could not be told apart.
  control.x1 = control.speedmultiBtn->sprite;
  control.x2 = factorPicture();
  control.x3 = factorPicture();
}

// The pieces of one side that `addJunctionButtons` hands on to the master and to the arrow script.
struct JunctionButton {
  Ref<ui::Button> button;
  Ref<ui::Image> lamp;
  Ref<SceneObject> label;
  Ref<SceneObject> arrow;
};

// `side` goes into the names of the objects and is the button's caption, `word` is the lettering
// on the lamp, and `left` is the button's left edge.
JunctionButton addJunctionButton(ui::Node panel, const std::string& side, const std::string& word, float left) {
  constexpr Vec2 kLampSize{132, 38};
  const ui::Node button = plainButton(panel, "Btn" + side, side);
  // The pivot moves to the middle so that the pulse below scales the button about its centre and
  // not about its corner.
  button.at(ui::kBottomLeft, {left, kMargin}, kJunctionButtonSize).pivot(ui::kCenter);
  // The pulse is added switched off: the button keeps still until this animator is enabled.
  button.object().add<Animator>(pulsing(1.08f), AnimationClock::Real).setEnabled(false);

  // The lamp is centred over its button. With `left` at kMargin the middle is kMargin + 100, so
  // the bezel, 132 wide, starts at kMargin + 34; its bottom is 110 + 12 = 122 above the margin.
  const float middle = left + kJunctionButtonSize.x / 2;
  const float lampBottom = kMargin + kJunctionButtonSize.y + 12;
  const ui::Node bezel = panel.panel(side + "LampBezel", theme::kRim, kInfinity);
  bezel.at(ui::kBottomLeft, {middle - kLampSize.x / 2, lampBottom}, kLampSize);
  const ui::Node lamp = bezel.panel(side + "Turn", kBlack, kInfinity).inset({3, 3});
  // The word is there twice: dim on the black lamp, and in dark text, hidden at first, to be read
  // when the lamp is lit. Only the second is handed on, and both need the same size and inset to
  // coincide.
  theme::label(lamp, "Unlit", word, 22, theme::kRim).bold().inset({10, 2});
  const ui::Node label = theme::label(lamp, side + "Txt", word, 22, theme::kDarkText).bold().inset({10, 2}).hidden();

  const ui::Node arrow = bezel.icon(side + "ArrowIndicator", theme::icon(theme::Icon::ArrowDown), theme::kGold);
  // The arrow's lower edge is 68 - 36 = 32 above the bezel's middle, which leaves 13 clear above
  // the bezel's top at 19.
  arrow.at({0, 68}, {72, 72}).outline(3, theme::kDarkText).hidden().with<theme::Beckon>(Vec2(0, -14), 0.6f);
  return {button, lamp, label, arrow};
}

void addJunctionButtons(ui::Node panel, const Wiring& wiring) {
  const JunctionButton left = addJunctionButton(panel, "Left", "LEFT", kMargin);
  const JunctionButton right = addJunctionButton(panel, "Right", "RIGHT", kMargin + kJunctionButtonSize.x + kGap);
  GameMaster& master = wiring.master;
  master.LeftIndicator = left.button;
  master.LeftTurn_Image = left.lamp;
  master.LeftTxt = left.label;
  master.RightIndicator = right.button;
  master.RightTurn_Image = right.lamp;
  master.RightTxt = right.label;
  // The arrow script goes on the canvas and not on the junction panel, so hiding the panel does
  // not disable it. The script and the screen both refer to the same two arrows.
  leftrightarrowscript& arrows = wiring.screen.canvas->add<leftrightarrowscript>();
  arrows.LeftArrowIndicator = wiring.screen.LeftArrowIndicator = left.arrow;
  arrows.RightArrowIndicator = wiring.screen.RightArrowIndicator = right.arrow;
}

void addGauges(ui::Node panel, GameMaster& master) {
  // The three gauges stand side by side along the bottom. The speedometer reaches 115 to each side
  // of the middle, the distance gauge ends at -204 + 75 = -129, and the journey card starts at 268
  // - 140 = 128.
  const ui::Node speed = panel.panel("Speedometer", theme::kCardTop, kInfinity).at(ui::kBottom, {0, kGap}, {230, 230});
  master.FillKPH = speed.image("FillKPH", theme::discSprite(), theme::kAccent).filled(ui::Fill::Clockwise, 0);
  master.KPH = theme::heading(speed, "KPH", "000", theme::kTitleSize);

  const ui::Node distance = panel.panel("DistanceGauge", theme::kCardTop, kInfinity);
  master.StationDistance = theme::heading(distance.at(ui::kBottom, {-204, kGap}, {150, 150}), "StationDistance", "00");

  // The bar holds the distance that is left, so it is the line ahead of the train that shrinks.
  const ui::Node journey = panel.image("Journey", theme::cardSprite()).at(ui::kBottom, {268, kGap + 12}, {280, 60});
  journey.icon("Station", theme::icon(theme::Icon::Flag), theme::kText).at(ui::kRight, {-18, 0}, {32, 32});
  const ui::Node bar = theme::progressBar(journey, "DistanceBar", theme::kRim).color(theme::kAccent);
  // On a card 280 wide this leaves a bar of 280 - 34 - 70 = 176 by 10. The flag takes up the last
  // 18 + 32 = 50 on the right, so the bar ends 20 short of it.
  bar.stretch(ui::kLeft, ui::kRight, {34, -5}, {-70, 5});
  // Assigned first, because the lines below reach the control through this reference.
  master.DistanceScrolbar = bar;
  // The value is measured from the flag's end, so the train on the handle moves right as the value
  // falls: at 0.25 it is three quarters of the way along.
  master.DistanceScrolbar->direction = ui::Direction::RightToLeft;
  master.DistanceScrolbar->handle =
      bar.icon("Train", theme::icon(theme::Icon::Train), theme::kText).size({34, 24}).outline(3, theme::kCardBottom);
}

void addMinimap(ui::Node panel, DrivingCanvas& screen) {
  constexpr Vec2 kPictureSize{300, 200};
  constexpr float kRimWidth = 6;
  const ui::Node frame = panel.image("Minimap", theme::cardSprite());
  // The frame is larger than the picture by the rim on each side, 312 by 212, and the inset of 6
  // below brings the map back to 300 by 200.
  hangUnderBanner(frame, 0, {kMargin, 0}, kPictureSize + 2 * kRimWidth);
  screen.minimap = frame;
  // The picture starts as a plain card colour. The screen keeps the texture that the map image is
  // made from, so the map can be drawn into it later.
  screen.minimapPicture = std::make_shared<Texture>(
      Bitmap(static_cast<int>(kPictureSize.x), static_cast<int>(kPictureSize.y), theme::kCardBottom));
  // The corner radius is smaller than the card's by the width of the rim, which keeps the rim
  // equally wide round the corners.
  frame.image("Map", ui::spriteOf(screen.minimapPicture))
      .inset(Vec2(kRimWidth))
      .rounded(theme::kCornerRadius - kRimWidth);
  // The map moves and turns under the train.
  const ui::Node train = frame.panel("Position", theme::kAccent, kInfinity).size({30, 30}).outline(3, kWhite);
  train.icon("Heading", theme::icon(theme::Icon::ChevronUp)).inset({5, 5});
}

void addSignal(ui::Node hud, GameMaster& master) {
  constexpr Vec2 kMiddle{-kMargin - 130, 660};
  constexpr Vec2 kSize{260, 160};
  // Both glows have the same middle and size, so they would blend if shown together; both start
  // hidden.
  master.TrafficSignal =
      fromBottomRight(hud.icon("TrafficLight", theme::glowSprite(), theme::kBad), kMiddle, kSize).hidden();
  master.Greenlight =
      fromBottomRight(hud.icon("GreenLight", theme::glowSprite(), theme::kGood), kMiddle, kSize).hidden();
}

/// A row of the three steerable views over the button that cycles through all four, where no mode puts a control.
void addViewButtons(ui::Node panel, CameraControllerScript& cameras, float cameraRow) {
  constexpr Vec2 kViewButtonSize{124, 64};
  constexpr float kViewButtonGap = 12;
  // With the camera button at 456 and 132 high, this row starts at 456 + 132 + 12 = 600.
  const float row = cameraRow + kActionSize.y + kViewButtonGap;
  struct ViewButton {
    const char* name;
    const char* caption;
    void (CameraControllerScript::*choose)();
  };
  // Each entry becomes one button, laid out from the left in this order. The steps are 124 + 12 =
  // 136, so the three begin at kMargin, kMargin + 136 and kMargin + 272.
  constexpr ViewButton kViews[] = {{"MainCameraBtn", "Outside", &CameraControllerScript::MainCameraBtn_Click},
                                   {"CabinCameraBtn", "Cab", &CameraControllerScript::CabinCameraBtn_Click},
                                   {"CarCameraBtn", "Coach", &CameraControllerScript::CarCameraBtn_Click}};
  float left = kMargin;
  for (const ViewButton& view : kViews) {
    const ui::Node button = theme::pressable(plainButton(panel, view.name, view.caption));
    button.at(ui::kBottomLeft, {left, row}, kViewButtonSize).onClick(cameras, view.choose);
    left += kViewButtonSize.x + kViewButtonGap;
  }
}

}  // namespace

void addDrivingControls(ui::Node hud, const Wiring& wiring) {
  const ui::Node panel = hud.child("PanelRaceBtnsPanel").hidden();
  // The master and the cameras refer to the same panel, so a change of visibility made by one
  // holds for the other too.
  wiring.master.RaceBtnPanel = wiring.cameras.RaceBtnPanel = panel;
  addGauges(panel, wiring.master);

  const ui::Node horn = plainButton(panel, "HornBtn", "Horn").at(ui::kBottomLeft, {kMargin, kActionRow}, kActionSize);
  // With the pivot in the middle, the button shrinks towards its centre when pressed.
  horn.pivot(ui::kCenter).onPress(wiring.move, &TrainMove::Horn_Click).onRelease(wiring.move, &TrainMove::Horn_UnClick);
  wiring.screen.hornButton = horn;

  // The junction and throttle groups are panels of their own inside the race panel. Each can be
  // hidden separately, but neither shows while the race panel is hidden.
  const ui::Node junctions = panel.child("JunctionPanel");
  wiring.screen.junctionPanel = junctions;
  addJunctionButtons(junctions, wiring);

  const ui::Node throttle = panel.child("ThrottlePanel");
  wiring.screen.throttlePanel = throttle;
  addThrottle(throttle, wiring);
  addBrake(throttle, wiring);
  addSpeedSelector(throttle, wiring);
}

void addSideControls(ui::Node hud, const Wiring& wiring) {
  // The view buttons and the minimap go on this panel and appear along with it. The signal, Pause
  // and Skip are placed on `hud` itself and do not depend on it.
  const ui::Node cameraPanel = hud.child("CameraBtnPanel").hidden();
  wiring.cameras.CameraBtnPanel = cameraPanel;
  // 300 + 132 + 24 = 456, one gap above the horn, which stands on the action row.
  constexpr float kCameraRow = kActionRow + kActionSize.y + kGap;
  theme::pressable(plainButton(cameraPanel, "CameraBtnChange", "Camera"))
      .at(ui::kBottomLeft, {kMargin, kCameraRow}, kActionSize)
      .onClick(wiring.cameras, &CameraControllerScript::CameraChangeBtn_Click);
  addViewButtons(cameraPanel, wiring.cameras, kCameraRow);
  addMinimap(cameraPanel, wiring.screen);
  addSignal(hud, wiring.master);

  hangUnderBanner(plainButton(hud, "PauseBtn", "Pause"), 1, {-kMargin, 0}, theme::kIconButtonSize)
      .onClick(wiring.master, &GameMaster::Pause_Click);
  // Skip is placed by its corner, but its pivot is then moved to the middle, so that it pops in
  // about its own centre.
  wiring.cameras.SkipBtn = theme::button(hud, "SkipBtn", "Skip", theme::Style::Plain, theme::Icon::Next)
                               .at(ui::kBottomRight, {-kMargin, kMargin}, {250, theme::kButtonSize.y})
                               .pivot(ui::kCenter)
                               .hidden()
                               .with<theme::PopIn>()
                               .onClick(wiring.cameras, &CameraControllerScript::AnimationCam_False);
}

}  // namespace lumbreck::driving_screen
