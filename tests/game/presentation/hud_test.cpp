/*
 * Checks the HUD skins by placing bare canvas nodes, storing them in fields of TrainMove or
 * GameMaster, calling a skin's Apply and comparing the resulting screen rectangles, texts and
 * colours. Apply works from those fields, so a test fills them first. Later changes, such as a new
 * lever value or a picture being switched on, are picked up while frames run, hence the runFrames
 * calls before the checks. The speed notice and the drawn art need no such fields and are tested
 * directly.
 */
#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/brake_skin.h"
#include "game/presentation/hud/hud_button_icons.h"
#include "game/presentation/hud/hud_signal_light.h"
#include "game/presentation/hud/speed_limit_notice.h"
#include "game/presentation/hud/speedometer_skin.h"
#include "game/presentation/hud/throttle_skin.h"
#include "game/presentation/hud/train_control_art.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"
#include "support/interface_test.h"

namespace lumbreck {
namespace {

/// The skins over bare controls. The manager and the controller sleep: only their fields are read.
class HudTest : public InterfaceTest {
 protected:
  // The lever is 60 by 200 with its lower left corner at the given point. It is stored in the cab
  // as well as returned, since the skins find it through ScrollbarSize.
  ui::Node addLever(Vec2 corner) {
    const ui::Node lever = canvas.panel("Lever", kWhite).at(ui::kBottomLeft, corner, {60, 200}).with<ui::Scrollbar>();
    cab.ScrollbarSize = lever;
    return lever;
  }
  Rect cardRect() const { return ui::Box::of(*canvas.object().findChild("ThrottleCard")).screenRect(); }

  // Declared before master and cab because members are initialised in this order and both are
  // added to it.
  SceneObject& asleep = SceneObject::createInactive("Level");
  GameMaster& master = asleep.add<GameMaster>();
  TrainMove& cab = asleep.add<TrainMove>();
};

// The lever covers x 1230 to 1290 and y -20 to 180. A card 230 tall centred on it would run from
// -35 to 195, so it has to be moved up and left to the expected rectangle. The second Apply must
// not add another skin.
TEST_F(HudTest, TheThrottleCardStaysOnScreenAndItsFillReachesTheKnob) {
  addLever({1230, -20});
  cab.ImagFill = canvas.panel("Fill", kWhite).at(ui::kBottomLeft, {1230, -20}, {60, 200});
  ThrottleSkin::Apply(cab);
  ThrottleSkin::Apply(cab);
  ASSERT_EQ(canvas.object().findAllInTree<ThrottleSkin>().size(), 1U);
  EXPECT_TRUE(sameRect(cardRect(), {{1258.4f - 230 * 240 / 656.f, 21.6f}, {1258.4f, 251.6f}}));
  // The old fill is made transparent, not disabled, because its enabled flag still decides whether
  // the new fill shows, as the end of this test checks.
  EXPECT_EQ(cab.ImagFill->color.a, 0);

  const ui::Image& fill = *canvas.object().findInTree<ThrottleSkin>()->fill;
  // Up to 0.001 the lever counts as empty. Above that the height follows 14 + 460 * lever out of
  // 488: 0.0011 gives 14.5, 0.5 gives 244 and 1 gives 474.
  for (const auto& [lever, height] : {std::pair{0.001f, 0.f}, {0.0011f, 14.5f}, {0.5f, 244.f}, {1.f, 474.f}}) {
    cab.ScrollbarSize->setValue(lever);
    runFrames();
    EXPECT_NEAR(fill.fillAmount * 488, height, 0.01f);
  }
  const Rect bar = fill.box().screenRect();
  // The loop leaves the lever at 1, so this compares the knob's centre with the top of the fill at
  // full throttle.
  EXPECT_NEAR(cab.ScrollbarSize->handle->screenRect().center().y, lerp(bar.min.y, bar.max.y, fill.fillAmount), 0.01f);
  cab.ImagFill->setEnabled(false);
  runFrames();
  EXPECT_FALSE(fill.isEnabled());
}

// The signal covers y 250 to 350, while a card 230 tall centred on the lever at y 200 would reach
// from 85 to 315. The signal shrinks to 80 by 80 with its top left corner fixed, and the card
// keeps its bottom at 85 but ends 10.8 below the signal, at 259.2. It is centred on the signal's x
// of 1040, not on the lever's 1030.
TEST_F(HudTest, TheCardMakesRoomUnderASignalThatHangsIntoIt) {
  addLever({1000, 100});
  const ui::Node signal = canvas.child("OldTrafficLight").at(ui::kBottomLeft, {1000, 250}, {100, 100});
  ThrottleSkin::Apply(cab);
  EXPECT_TRUE(sameRect(signal.box().screenRect(), {{1000, 270}, {1080, 350}}));
  EXPECT_NEAR(cardRect().max.y, 270 - 0.015f * 720, 0.01f);
  EXPECT_NEAR(cardRect().min.y, 85, 0.01f);
  EXPECT_NEAR(cardRect().center().x, 1040, 0.01f);
}

TEST_F(HudTest, TheBrakeStandsBesideTheCardAndLosesOnlyItsOldWord) {
  addLever({1000, 100});
  const ui::Node brake = canvas.button("Brake", nullptr).size({30, 30});
  cab.BrakeOff = brake.child("Off");
  cab.BrakeON = brake.child("On").hidden();
  const ui::Node word = brake.text("Word", " Brake\n", 10);
  const ui::Node other = brake.text("Other", "Brake!", 10);
  // The throttle goes first: the brake is placed relative to the finished card.
  ThrottleSkin::Apply(cab);
  BrakeSkin::Apply(cab);
  const float width = cardRect().size().x;
  // The face starts 1.12 card widths left of the card and is 0.9 wide, which leaves a gap of 0.22
  // card widths.
  const Vec2 corner = cardRect().min - Vec2(1.12f * width, 0);
  EXPECT_TRUE(sameRect(ui::Box::of(*cab.BrakeOff->findChild(BrakeSkin::kFaceName)).screenRect(),
                       {corner, corner + 0.9f * width * Vec2(1, 200 / 216.f)}));
  // The word is recognised despite the space and line break around it, but "Brake!" is a different
  // text and must stay.
  EXPECT_FALSE(word.object().isActive());
  EXPECT_TRUE(other.object().isActive());
}

TEST_F(HudTest, TheSpeedometerReadsMilesAndTimesTheDrive) {
  master.KPH = canvas.child("Gauge").size({400, 400}).text("KPH", "000", 20);
  master.RaceBtnPanel = canvas;
  master.TrainEngineController = asleep.add<SplineController>();
  SpeedometerSkin::Apply(master);
  const SpeedometerSkin& skin = *canvas.object().findInTree<SpeedometerSkin>();
  const struct {
    float speed;
    const char* text;
    float degrees;
  } kReadings[] = {{0, "0", 225}, {10, "56", 130.6f}, {35.76f, "200", 315}};
  for (const auto& [speed, text, degrees] : kReadings) {
    master.TrainEngineController->setSpeed(speed);
    runFrames();
    // The wedge points along the negative x axis of its node, so the axis is negated before its
    // angle is taken.
    const Vec2 wedge = -skin.pointer->placement().xAxis;
    EXPECT_EQ(skin.speed->text, text);
    EXPECT_NEAR(wrap(toDegrees(std::atan2(wedge.y, wedge.x)), 360), degrees, 0.1f);
  }
  runSeconds(64.2f);
  EXPECT_EQ(skin.clock->text, "1:05");
}

TEST_F(HudTest, ANoticeHidesAfterItsTimeEvenInAPauseAndWaitsAfreshWhenShownAgain) {
  SceneObject& notice = canvas.child("Notice").with<SpeedLimitUIfALSE>().object();
  Time::setScale(0);
  runSeconds(1.5f);
  // The notice is a sibling of Elsewhere, not its child, and is hidden all the same. Its own time
  // has not run out at 1.5 seconds, as the 1.8 seconds below show.
  SpeedLimitUIfALSE::HideAllUnder(canvas.child("Elsewhere"));
  EXPECT_FALSE(notice.isActive());
  notice.setActive(true);
  // Had the earlier 1.5 seconds still counted, the notice would be gone by now. The wait ends
  // between 1.8 and 2 seconds, in real time, as the time scale is 0.
  runSeconds(1.8f);
  EXPECT_TRUE(notice.isActive());
  runSeconds(0.2f);
  EXPECT_FALSE(notice.isActive());
}

TEST_F(HudTest, TheSignalLampMirrorsThePicturesAndKeepsUnderSmallGraphics) {
  master.TrafficSignal = canvas.panel("Red", kWhite).at(ui::kBottomLeft, {1000, 300}, {160, 50}).hidden();
  master.Greenlight = canvas.panel("Green", kWhite).size({10, 10}).hidden();
  HudSignalLight::Apply(master);
  EXPECT_TRUE(logged("HudSignal art missing"));
  for (const std::string name : {"housing", "red_on", "green_on", "glow"}) {
    Resources::add<Texture>("HudSignal/signal_" + name, [] { return std::make_shared<Texture>(Bitmap(2, 2)); });
  }
  // The first Apply found no art and only logged that, so a second one must be able to build the
  // lamp.
  HudSignalLight::Apply(master);
  const HudSignalLight& lamp = *canvas.object().findInTree<HudSignalLight>();
  EXPECT_FALSE(lamp.visual->object().isActive());

  canvas.panel("Backdrop", kWhite).at(ui::kBottomLeft, {0, 450}, {1280, 100});
  master.TrafficSignal->setActive(true);
  runFrames();
  EXPECT_TRUE(lamp.redOn->isRunning());
  EXPECT_EQ(lamp.redGlow->object().localScale().x, 1);
  // The backdrop covers y 450 to 550 and overlaps this rectangle, so a graphic of its size does
  // not push the lamp down.
  EXPECT_TRUE(sameRect(lamp.root->screenRect(), {{1000, 395.2f}, {1160, 495.2f}}));

  // The badge starts at y 500, only 4.8 above the lamp's top. The lamp then drops by 45.2 until it
  // rests on the red picture's top edge at 350.
  canvas.panel("Badge", kWhite).at(ui::kBottomLeft, {1100, 500}, {20, 20});
  master.Greenlight->setActive(true);
  runFrames();
  // The red picture is still active here, so green wins when both are. Its glow starts at 1.35 and
  // is back to 1 within 0.6 seconds, whereas red lit up without such a pulse.
  EXPECT_TRUE(lamp.greenOn->isRunning() && !lamp.redOn->isRunning());
  EXPECT_FLOAT_EQ(lamp.greenGlow->object().localScale().x, 1.35f);
  runSeconds(0.6f);
  EXPECT_EQ(lamp.greenGlow->object().localScale().x, 1);
  EXPECT_TRUE(sameRect(lamp.root->screenRect(), {{1000, 350}, {1160, 450}}));
}

TEST_F(HudTest, OnlyTheBrakesSizeGetsTheRimAndIconEdgesAreSampled) {
  // The two calls differ only in the width, so the rim seen at 54 and missing at 55 depends on
  // that argument alone.
  const auto pixelInsideTheBorder = [](int width) {
    return TrainControlArt::Draw(width, 50, 9, kWhite, kWhite, 2, kBlack, kBlack)->texture->pixels().at(100, 190);
  };
  EXPECT_GT(pixelInsideTheBorder(54).r, 100);
  EXPECT_EQ(pixelInsideTheBorder(55), pack(kBlack));
  EXPECT_EQ(TrainControlArt::Card()->texture->pixels().at(5, 5).a, 0);

  const Bitmap& pause = HudButtonIcons::Get("Pause")->texture->pixels();
  // An alpha of 127 is about half of 255: the icon's edge covers this pixel partly instead of
  // being cut hard.
  EXPECT_EQ(pause.at(61, 128), (Color32{239, 237, 225, 127}));
}

}  // namespace
}  // namespace lumbreck
