/*
 * Checks the driving screen through touches and screen geometry: controls must answer, the
 * departure horn must match the train, and the gauges, buttons and tour offer must leave the track
 * and the engine in view. The layout tests bring the level to a known moment, then run through
 * three display sizes, from 4:3 to 20:9. After each change of size they wait before reading any
 * rectangle, so that the layout can follow. Controls are compared as rectangles, the engine as
 * points projected onto the screen.
 */
#include "content/models/trains/train_kind.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "game/levels/level_ids.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/train/train_move.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

class DrivingScreenTest : public PlayTest {
 protected:
  // Ends with the train in the player's hands: the start button comes first, then the intro is
  // skipped, and the last half second gives the controls time to appear.
  void takeTheControls() {
    game().load(kCareerLevels.first);
    player().tapWhenShown("StartBtn");
    player().tapWhenShown("SkipBtn");
    player().wait(0.5f);
  }
  // Uses what it finds without a check, so the name must belong to an object in the scene that has
  // a ui::Box.
  static Rect rectOf(std::string_view name) { return Scenes::findByName(name)->get<ui::Box>()->screenRect(); }
};

TEST_F(DrivingScreenTest, EveryControlAnswersATouch) {
  takeTheControls();
  TrainMove& cab = *TrainMove::_instance;
  const Vec2 knob = cab.ScrollbarSize->handle->screenRect().center();
  // The drag goes straight up to the top edge of the card, which must be far enough to bring the
  // slider to exactly 1.
  player().drag(knob, {knob.x, rectOf("ThrottleCard").max.y});
  EXPECT_EQ(cab.ScrollbarSize->value(), 1);

  // The brake stays on under one finger while another works the rest.
  player().press("BrakeBtn", 1);
  player().tap("SpeedBtn");
  EXPECT_EQ(Scenes::find<SpeedButtonSkin>()->DisplayedSpeed(), 2);
  player().tap("HornBtn");
  EXPECT_TRUE(cab.TrainHornSound->isActive());
  player().tap("BtnRight");
  EXPECT_TRUE(GameMaster::_instance->Right);
  player().tap("BtnLeft");
  EXPECT_FALSE(GameMaster::_instance->Right);
  player().tap("CameraBtnChange");
  EXPECT_EQ(*CameraControllerScript::CamCounter, CameraControllerScript::kMainView);
  // Read after all the other taps, this shows that none of them released the brake held by the
  // first finger.
  EXPECT_TRUE(cab.ApplyBrakesBool);

  player().tap("PauseBtn");
  EXPECT_FALSE(cab.ApplyBrakesBool) << "the brake was hidden under the finger";
  EXPECT_FALSE(Player::canTap("CameraBtnChange"));
}

TEST_F(DrivingScreenTest, TheTrainSoundsItsOwnHornAsItSetsOff) {
  constexpr int kSteamTrain = 2;
  Prefs::setInt("SelectTrain", kSteamTrain);
  game().load(kCareerLevels.first);
  const Ref<AudioSource> horn = Scenes::findByName("DepartureHorn")->get<AudioSource>();
  player().wait(1);
  EXPECT_FALSE(horn->isPlaying());
  player().tapWhenShown("StartBtn");
  player().wait(0.2f);
  EXPECT_TRUE(horn->isPlaying());
  // One index picks both the saved train and the expected clip, so the list of horns has to keep
  // the order of the trains.
  EXPECT_EQ(horn->clip->name(), sounds::kHorns[kSteamTrain]);
}

TEST_F(DrivingScreenTest, NothingOverlapsOrHidesTheTrackAtAnyShapeOfScreen) {
  takeTheControls();
  // Switched on by hand, so that the layout is judged with the signal showing.
  GameMaster::_instance->TrafficSignal->setActive(true);
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768)}) {
    Screen::display().width = static_cast<int>(size.x);
    Screen::display().height = static_cast<int>(size.y);
    player().wait(0.6f);
    constexpr float kBannerShare = 0.07f;
    // Areas that no control may enter, with y growing upwards. At 1280 by 720 the banner begins at
    // 720 * 0.93 = 669.6, and the track ahead spans 384 to 896 across and 252 to 540 up.
    std::vector<std::pair<std::string, Rect>> taken{
        {"the banner", {{0, size.y * (1 - kBannerShare)}, size}},
        {"the track ahead", {size * Vec2(0.3f, 0.35f), size * Vec2(0.7f, 0.75f)}}};
    for (const char* name : {"ThrottleCard", "Reference Brake Face", "SpeedBtn", "Speedometer", "DistanceGauge",
                             "Journey", "HudSignalLight", "HornBtn", "CameraBtnChange", "PauseBtn", "BtnLeft",
                             "BtnRight", "Minimap", "PassengerComfortHUD"}) {
      const Rect rect = rectOf(name);
      EXPECT_TRUE(Screen::safeArea().contains(rect.min) && Screen::safeArea().contains(rect.max)) << name;
      // Each control is compared with the areas taken so far and then added to them, so every pair
      // is tested once and no control meets itself.
      for (const auto& [other, room] : taken)
        EXPECT_FALSE(rect.overlaps(room)) << name << ", " << other << ", " << size.x;
      taken.emplace_back(name, rect);
    }
  }
}

TEST_F(DrivingScreenTest, TheStaticViewShowsTheWholeEngineAboveTheGaugesAtAnyShapeOfScreen) {
  takeTheControls();
  ASSERT_EQ(*CameraControllerScript::CamCounter, CameraControllerScript::kStaticView);
  // The lowest corner of the engine on the screen: the foot of its back end, nearest the camera.
  const Vec3 backFoot{0, 0.8f, -kCarLength / 2};
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768)}) {
    Screen::display().width = static_cast<int>(size.x);
    Screen::display().height = static_cast<int>(size.y);
    // The waits add up: the second look comes 6.6 s after the change of size, by which time the
    // train and the camera may have moved.
    for (const float seconds : {0.6f, 6.f}) {
      player().wait(seconds);
      const Vec2 point = Player::screenPointOf(GameMaster::_instance->TrainObj->toWorld(backFoot));
      for (const char* gauge : {"Speedometer", "DistanceGauge", "Journey"})
        EXPECT_GT(point.y, rectOf(gauge).max.y) << gauge << ", " << size.x << " wide, after " << seconds << " s";
    }
  }
}

TEST_F(DrivingScreenTest, TheOfferOfATourCoversNeitherTheEngineNorAControlAtAnyShapeOfScreen) {
  game().load(kCareerLevels.first);
  player().tapWhenShown("StartBtn");
  // The offer is left unanswered, so that it stays open while the display changes size.
  player().waitFor("the offer of a tour", [] { return Player::canTap("OkBtn"); });
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768)}) {
    Screen::display().width = static_cast<int>(size.x);
    Screen::display().height = static_cast<int>(size.y);
    player().wait(0.3f);
    const Rect offer = rectOf("TourOffer");
    for (const char* name : {"ThrottleCard", "SpeedBtn", "Speedometer", "Journey", "HornBtn", "CameraBtnChange",
                             "PauseBtn", "BtnLeft", "BtnRight", "Minimap", "PassengerComfortHUD"})
      EXPECT_FALSE(offer.overlaps(rectOf(name))) << name << ", " << size.x << " wide";
    // The corners of the engine's body, from its wheels to its roof.
    for (const float x : {-1.5f, 1.5f})
      for (const float y : {0.8f, 4.2f})
        for (const float z : {-kCarLength / 2, kCarLength / 2}) {
          // The engine has no rectangle on the screen, so its eight corners are projected one by
          // one, afresh for each size because the view changes with it.
          const Vec2 point = Player::screenPointOf(GameMaster::_instance->TrainObj->toWorld({x, y, z}));
          EXPECT_FALSE(offer.contains(point)) << x << ", " << y << ", " << z << ", " << size.x << " wide";
        }
  }
}

}  // namespace
}  // namespace lumbreck
