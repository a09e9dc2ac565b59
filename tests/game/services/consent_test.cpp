/*
 * Drives the consent flow against a local kit and counts how often it hands control to a receiver.
 * The fixture installs the kit before startFlow adds the flow component, and press plays the part
 * of the player by clicking a named form button. The tests move simulated time around the flow's
 * five-second guard, then check the handovers and whether advertising was started.
 */
#include <thread>

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/services/start_up/ump_managerz.h"
#include "kits/consent/local_consent_kit.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class Receiver final : public ConsentReceiver {
 public:
  void ContinueBtn() override { ++handOvers; }

  int handOvers = 0;
};

class ConsentTest : public EngineTest {
 protected:
  ConsentTest() { ConsentKit::use(kit); }

  void startFlow() {
    flow = SceneObject::create("Flow").add<UmpManagerz>();
    flow->splashScript = receiver;
  }

  static bool isFormOpen() { return static_cast<bool>(Scenes::findByName("ConsentForm")); }

  // The form must already be open, because the button is looked up by name at the moment of the
  // press. The 0.3 seconds give the flow frames in which to act on the click.
  void press(std::string_view button) {
    Scenes::findByName(button)->get<ui::Button>()->onClick();
    runSeconds(0.3f);
  }

  std::shared_ptr<LocalConsentKit> kit = std::make_shared<LocalConsentKit>();
  Ref<Receiver> receiver = SceneObject::create("Splash").add<Receiver>();
  Ref<UmpManagerz> flow;
};

TEST_F(ConsentTest, TheFormOutlastsTheGuardAndIsShownOnlyOnce) {
  // At 4.9 seconds the update ends just inside the five-second guard, so the rest of the sixty
  // seconds passes on the open form and must not count as a timeout.
  kit->updateSeconds = 4.9f;
  startFlow();
  runSeconds(60);
  EXPECT_EQ(receiver->handOvers, 0);
  EXPECT_FALSE(*UmpManagerz::IsTimedOut);

  press("AcceptBtn");
  // Continuing directly after the form was accepted must not add a second handover.
  flow->ContinueBtnClicked();
  runSeconds(1);
  EXPECT_EQ(receiver->handOvers, 1);
  EXPECT_TRUE(logged("Can Request Ads: True | Timed Out: False"));
  EXPECT_TRUE(*UmpManagerz::AdsInitialized);
  EXPECT_TRUE(UmpManagerz::GetSafeAdRequest().extras.empty());

  // A second flow reports to the same receiver, hence the total of 2. The 5.5 seconds cover the
  // 4.9-second update.
  startFlow();
  runSeconds(5.5f);
  EXPECT_FALSE(isFormOpen());
  EXPECT_EQ(receiver->handOvers, 2);
}

TEST_F(ConsentTest, DecliningHandsOverWithoutAdsAndCanBeUndoneLater) {
  startFlow();
  runSeconds(1);
  press("DeclineBtn");
  EXPECT_EQ(receiver->handOvers, 1);
  EXPECT_FALSE(*UmpManagerz::AdsInitialized);
  EXPECT_TRUE(UmpManagerz::PrivacyOptionsRequired());

  UmpManagerz::OnPrivacyOptionsButtonClicked();
  press("AcceptBtn");
  EXPECT_TRUE(*UmpManagerz::AdsInitialized);
}

TEST_F(ConsentTest, AnOfflineDeviceGoesOnWithTheStoredAnswer) {
  Device::profile().online = false;
  LocalConsentKit::remember(LocalConsentKit::Answer::Accepted);
  startFlow();
  runSeconds(1);
  EXPECT_TRUE(logged("[UMP] Update error: "));
  EXPECT_EQ(receiver->handOvers, 1);
  EXPECT_TRUE(*UmpManagerz::AdsInitialized);
}

TEST_F(ConsentTest, ALateAnswerFromAnotherThreadStillAsksButDoesNotHandOverAgain) {
  struct SilentKit : LocalConsentKit {
    // Keeps the callback instead of calling it, which leaves the guard to end the wait.
    void update(const ConsentRequest&, Done done) override { answerLate = std::move(done); }
    Done answerLate;
  };
  const auto silent = std::make_shared<SilentKit>();
  ConsentKit::use(silent);
  startFlow();
  runSeconds(4.9f);
  EXPECT_EQ(receiver->handOvers, 0);
  runSeconds(0.5f);
  EXPECT_EQ(receiver->handOvers, 1);
  EXPECT_TRUE(logged("timed out after 5s"));

  // The flow's object is gone before the kit answers, so the answer must work without it. Joining
  // the thread ensures that the callback has returned before the frames that bring up the form.
  flow->object().destroy();
  runFrames();
  std::thread(silent->answerLate, std::nullopt).join();
  runFrames(2);
  press("AcceptBtn");
  EXPECT_TRUE(*UmpManagerz::AdsInitialized);
  EXPECT_EQ(UmpManagerz::GetSafeAdRequest().extras.at("npa"), "1");
  EXPECT_EQ(receiver->handOvers, 1);
}

TEST_F(ConsentTest, AKitThatThrowsAfterTheGuardHasStoppedStillHandsOver) {
  // The inherited update still works, so the first failure comes from showing the form. Both
  // exceptions have to be absorbed, ending in one handover with ads off.
  struct BrokenKit : LocalConsentKit {
    void showFormIfRequired(Done) override { throw std::runtime_error("no form"); }
    bool canRequestAds() const override { throw std::runtime_error("no idea"); }
  };
  ConsentKit::use(std::make_shared<BrokenKit>());
  startFlow();
  runSeconds(1);
  EXPECT_EQ(receiver->handOvers, 1);
  EXPECT_FALSE(*UmpManagerz::AdsInitialized);
}

}  // namespace
}  // namespace lumbreck
