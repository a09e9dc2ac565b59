/*
 * Checks four small services by what they leave behind: recorded events, log lines, computed sizes
 * and opened links. Each test sets up its kit, screen or settings first, because the services read
 * them once they are created or called. SmallServicesTest adds nothing to the engine fixture, so
 * what several steps share is held in the tests' own variables.
 */
#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "game/services/custom_analytics.h"
#include "game/services/gadsme_script.h"
#include "game/services/service_settings.h"
#include "game/services/small/ad_banner_space.h"
#include "game/services/small/cross_promotion.h"
#include "kits/analytics/analytics_kit.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using SmallServicesTest = EngineTest;
using Names = std::vector<std::string>;

struct RecordingKit : AnalyticsKit {
  void checkDependencies(std::function<void(bool)> done) override { done(available); }
  void initialise() override {}
  // The throw comes before the recording, so a rejected event leaves no trace in events.
  void logEvent(std::string_view name, std::span<const AnalyticsParameter>) override {
    if (name == "bad") throw std::runtime_error("broken");
    events.emplace_back(name);
  }

  bool available = true;
  Names events;
};

TEST_F(SmallServicesTest, AnalyticsEventsPassOnlyTheirTwoGates) {
  const auto kit = std::make_shared<RecordingKit>();
  AnalyticsKit::use(kit);
  // The event is sent before any frame runs. It is still recorded when the kit is available, so
  // the dependency answer, given synchronously here, must take effect as soon as the component is
  // added.
  const auto launch = [&](bool available) {
    kit->available = available;
    EXPECT_EQ(SceneObject::create("Analytics").add<FirebaseInitial>().ShowGadsmeAds, 4096);
    CustomAnalytics::eventMessage(available ? "still off" : "Level  1\tstart");
    runFrames();
  };
  launch(false);
  launch(true);
  CustomAnalytics::eventMessage("bad");
  CustomAnalytics::eventMessage("on");
  Prefs::setInt("LowerDvc", 1);
  CustomAnalytics::eventMessage("low end");
  // Each space becomes its own underscore, so two spaces give two, while the tab stays. "on"
  // arriving after "bad" shows that an exception from the kit does not stop later events, and the
  // empty log shows that it passes silently.
  EXPECT_EQ(kit->events, (Names{"Level__1\tstart", "on"}));
  EXPECT_EQ(logLines, Names{});
}

TEST_F(SmallServicesTest, TheBoardServiceStartsOnceAndLosesEarlyCameraNotices) {
  SceneObject::create("Boards").add<GadsmeScript>();
  SceneObject::create("Duplicate").add<GadsmeScript>();
  SceneObject& camera = SceneObject::create("Cab");
  // Announced before the first frame, this notice is dropped. The single camera line expected
  // below belongs to the component added 0.1 seconds later.
  GadsmeScript::announceCamera(camera.add<Camera>());
  runSeconds(0.1f);
  camera.add<CameraChangeGadsme>();
  runSeconds(1);
  EXPECT_EQ(logLines, (Names{"gads me initilze", "Camera : Cab"}));
}

TEST_F(SmallServicesTest, BannerSpaceFollowsDensityAndCanvasScale) {
  Screen::display() = {.width = 3840, .height = 2160, .dpi = 480};
  EXPECT_FLOAT_EQ(AdBannerSpace::LeftWidth(ui::canvas("Canvas").child("Child")), 489);
  // A density of zero and a null node must still give a usable height, here 140.
  Screen::display().dpi = 0;
  EXPECT_FLOAT_EQ(AdBannerSpace::BottomHeight(nullptr), 140);
}

TEST_F(SmallServicesTest, ThePromotionButtonOpensOnlyTheGameItShows) {
  // One-letter game names let the last character of the opened link tell which game was chosen.
  ServiceSettings::current() = {.storeHost = "https://s.example", .firstPromotedGame = "a", .secondPromotedGame = "b"};
  std::string opened;
  Device::profile().openLink = [&opened](const std::string& link) {
    opened += link.back();
    return true;
  };
  const ui::Node button = ui::canvas("Canvas").button("Promotion", nullptr).hidden();
  button.with<Animator>(pulsing()).with<CrossPromoAnimScripttt>();
  // Each activation counts as a new showing and moves to the other game, wrapping round after the
  // second: a, b, a.
  for (int showing = 0; showing < 3; ++showing) {
    button.object().setActive(true);
    runSeconds(0.5f);
    EXPECT_EQ(button.object().localScale(), Vec3(1));
    button.get<ui::Button>().onClick();
    button.hidden();
  }
  EXPECT_EQ(opened, "aba");
}

}  // namespace
}  // namespace lumbreck
