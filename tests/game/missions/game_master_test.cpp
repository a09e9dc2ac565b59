/*
 * Plays whole missions on a driving stage and checks that each ends in one outcome, with time,
 * sound and controls left as they should be. A case builds a level, fills in the stops and panels
 * it needs, begins, and then drives or waits while the game master and the rules react. Outcomes
 * are read from panels, the clock, the listener and the preferences. The last case needs no stage
 * and checks only the reward rules by level id.
 */
#include <algorithm>
#include <functional>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/driving_stage.h"
#include "game/levels/level_identity.h"
#include "game/missions/level_rewards.h"
#include "game/services/service_settings.h"

namespace lumbreck {
namespace {

using Mission = DrivingStage;

TEST_F(Mission, WaitsForItsStartButtonEvenAfterATripToTheBackground) {
  // The stored choice points past the two models set below, so the first one has to be shown
  // instead.
  Prefs::setInt("SelectTrain", 9);
  build();
  master->TrainModels = {hidden(), root->addChild("Second")};
  begin(false);
  EXPECT_TRUE(master->TrainModels[0]->isActive());
  EXPECT_FALSE(master->TrainModels[1]->isActive());
  engine->setInBackground(true);
  // Coming back to the foreground must not start the clock, which stays at 0 until the start
  // button is pressed.
  engine->setInBackground(false);
  runSeconds(1);
  EXPECT_EQ(Time::scale(), 0);

  master->startcontinueBtn_click();
  drive(8);
  runFrames(3);
  // The display pads to three digits, so a two-digit speed gets a zero in front.
  EXPECT_EQ(master->KPH->text, "072");
  EXPECT_EQ(master->StationDistance->text, "0.4");
}

TEST_F(Mission, IntermediateStopThenFinalStopPayOnce) {
  build(14);
  master->StationDistinationPointMulti = trigger("StopPointMulti", 40, 30);
  master->MissionFailedColliderMulti = trigger("MissionFailed", 90);
  master->EnterPassangerMulti = hidden();
  // The final stop is also the target that follows the intermediate one. After the first stop
  // TargetObj has to move on to it.
  master->StationDistinationPoint = master->TargetObjMulti = trigger("StopPoint", 150, 60);
  begin();
  runSeconds(14);
  drive(8);
  runUntil([&] { return master->EnterPassangerMulti->isActive(); });
  // Boarding takes about 10.5 seconds: at 10.4 the controls are hidden and the sound is still
  // paused, and 0.2 later both are back.
  runSeconds(10.4f);
  EXPECT_FALSE(master->RaceBtnPanel->isActive() || master->continue_panel->isActive());
  EXPECT_EQ(speed(), 0);
  EXPECT_TRUE(Audio::isListenerPaused());
  runSeconds(0.2f);
  EXPECT_TRUE(master->RaceBtnPanel->isActive() && master->continue_panel->isActive());
  EXPECT_FALSE(Audio::isListenerPaused());
  EXPECT_EQ(master->TargetObj, master->TargetObjMulti);
  master->continue_click();
  runSeconds(4);
  // Going on by the prompt also opens the lever fully, without the player touching it.
  EXPECT_EQ(cab->ScrollbarSize->value(), 1);

  runUntil([&] { return master->ExitCamBool; });
  // The result appears about seven seconds after the exit camera starts, so the outcome is still
  // open at 6.9 and settled at 7.1.
  runSeconds(6.9f);
  EXPECT_EQ(master->outcome(), GameMaster::Outcome::None);
  runSeconds(0.2f);
  EXPECT_TRUE(master->MissionComplete->isActive());
  // The outcome is settled by now. A repeated completion and a late failure must change neither
  // the panels nor the stored coins.
  master->MissionCompleteMsg();
  rules->MissionFailedBool = true;
  runSeconds(2);
  EXPECT_FALSE(master->MissionFailed->isActive());
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 1400);
  EXPECT_EQ(Prefs::getInt("UnlockedLevel14"), 1);
}

TEST_F(Mission, ThePromptToGoOnGoesOnceTheTrainIsUnderWayAgainWhoeverStartedIt) {
  // The two passes differ in who starts the train again: in the first nobody touches the lever and
  // it has to move off by itself, in the second the lever does it.
  for (const bool byLever : {false, true}) {
    SCOPED_TRACE(byLever ? "the lever" : "the hint");
    build(byLever ? 13 : 16);
    master->StationDistinationPointMulti = trigger("StopPointMulti", 40, 30);
    master->StationDistinationPoint = master->TargetObjMulti = trigger("StopPoint", 150, 60);
    begin();
    runSeconds(14);
    drive(8);
    runUntil([&] { return master->continue_panel->isActive(); });
    runSeconds(1);
    EXPECT_TRUE(master->continue_panel->isActive()) << "the train still stands";
    if (byLever) drive(4);
    runUntil([&] { return speed() > 1; }, 5);
    runSeconds(0.1f);
    EXPECT_FALSE(master->continue_panel->isActive());
    // Only the prompt goes. The driving controls stay, since the train is moving again.
    EXPECT_TRUE(master->RaceBtnPanel->isActive());
    EXPECT_EQ(Audio::listenerVolume(), 1);
  }
}

TEST_F(Mission, FailedRunNeverPaysEvenWhenLeavingLetsTimeRun) {
  build(30);
  begin();
  runSeconds(2.2f);
  // Stop, completion and failure are all raised at once, and the failure has to win.
  rules->racetrainboolstop = rules->raceCompletebool = rules->MissionFailedBool = true;
  runSeconds(2);
  EXPECT_TRUE(master->MissionFailed->isActive());
  // Once the run has failed, the pause button no longer opens its panel.
  master->Pause_Click();
  runFrames();
  EXPECT_FALSE(master->PausePanel->isActive());

  Audio::setListenerPaused(true);
  // Leaving sets the clock going again, so a completion still waiting could fall due on the way to
  // the menu. Nothing may be paid or unlocked by then, and the listener paused above has to be
  // released.
  master->Menu_Click();
  runUntil([] { return LevelIdentity::CurrentId() == kMenuId; }, 3);
  EXPECT_FALSE(Prefs::has("ScoreDB") || Prefs::has("UnlockedLevel30"));
  EXPECT_FALSE(Audio::isListenerPaused());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Mission, CompletionThatFallsDueWhileLeavingDoesNotMuteWhatFollows) {
  build(23);
  begin();
  master->Pause_Click();
  master->BtnMenu_PauseClick();
  // The completion arrives after the way to the menu was chosen. It must be ignored, or its muting
  // would carry over into the next scene.
  master->MissionCompleteMsg();
  EXPECT_FALSE(master->MissionComplete->isActive());
  EXPECT_EQ(Audio::listenerVolume(), 1);
}

TEST_F(Mission, PauseHoldsTimeAndResumeRestoresOnlyControlsThatWereShown) {
  build();
  begin();
  for (const bool shown : {true, false}) {
    master->RaceBtnPanel->setActive(shown);
    master->Pause_Click();
    // The second click finds the controls already hidden. If it recorded their state again,
    // resuming would leave them hidden even when they had been shown.
    master->Pause_Click();
    // Other code may set the scale while the game is paused, and the pause has to bring it back to
    // 0 on the next frame.
    Time::setScale(1);
    runFrames();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(Audio::listenerVolume(), 0);
    master->Resume_Click();
    runFrames();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(master->RaceBtnPanel->isActive(), shown);
  }
}

TEST_F(Mission, RatingIsAskedForOnEverySixthClearUntilTheStorePageOpens) {
  constexpr std::string_view kStorePage = "https://store.example/details?id=org.example.trains";
  std::vector<std::string> opened;
  // What keeps the page shut at each prompt in turn, until nothing does.
  const std::function<void()> hindrances[] = {
      [] { Device::profile().online = false; },
      [] { ServiceSettings::current().storeLink.clear(); },
      [] { Device::profile().openLink = [](const std::string&) { return false; }; },
      [] {},
  };
  std::vector<int> prompted;
  for (int clear = 1; clear <= 31; ++clear) {
    build(12);
    begin();
    master->Unloadcomplete();
    runSeconds(7);
    if (!master->RateUs_Panel->isActive()) continue;
    prompted.push_back(clear);
    // Everything is put back in working order first, so each prompt meets exactly one hindrance.
    Device::profile().online = true;
    ServiceSettings::current().storeLink = kStorePage;
    Device::profile().openLink = [&opened](const std::string& link) {
      opened.push_back(link);
      return true;
    };
    // The first prompt takes entry 0 and the fourth takes entry 3, which hinders nothing. Later
    // prompts would stay on that last entry.
    hindrances[std::min(prompted.size(), std::size(hindrances)) - 1]();
    master->Rate_Us();
  }
  // Thirty-one clears leave room for a prompt at the 30th. It is absent because the page opened at
  // the 24th, while the three failed attempts kept the question alive.
  EXPECT_EQ(prompted, (std::vector{6, 12, 18, 24}));
  EXPECT_EQ(opened, (std::vector<std::string>{std::string(kStorePage)}));
  EXPECT_EQ(Prefs::getInt("allmodesunlock"), 1);
}

TEST(LevelRewards, FollowTheLevelId) {
  struct Row {
    int level, coins;
    bool recorded;
    int next;
  };
  // Coins, record and next level do not follow from one another: 41 pays but is not recorded, and
  // 57 is recorded but pays nothing. Where a series ends, as at 9 or 58, the next level is 1
  // instead of the following number.
  for (const Row row : {Row{2, 700, true, 3},
                        {9, 700, true, 1},
                        {22, 700, true, 1},
                        {29, 700, true, 1},
                        {35, 700, true, 1},
                        {40, 700, true, 41},
                        {41, 700, false, 1},
                        {45, 0, false, 46},
                        {57, 0, true, 58},
                        {58, 0, true, 1}}) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(plainClearCoins(row.level), row.coins);
    EXPECT_EQ(recordsClear(row.level), row.recorded);
    EXPECT_EQ(levelAfter(row.level), row.next);
  }
}

}  // namespace
}  // namespace lumbreck
