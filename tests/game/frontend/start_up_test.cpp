/*
 * Runs the start scripts, the loading title, the loading skin and the delayed overlay, and checks
 * what a player or a later start would see of them. The script cases call a static function and
 * then read back the quality level, the preferences or the files it left. The panel cases build a
 * hidden canvas panel, dress or activate it, let unscaled time pass and read the result from its
 * named parts.
 */
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "game/frontend/start_up/off_loading_panel.h"
#include "game/frontend/start_up/splash_script.h"
#include "game/levels/loading_screen_skin.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using SplashTest = EngineTest;

TEST_F(SplashTest, MemoryDecidesTheDevicesClass) {
  // The sizes sit on both sides of the limits: 2048 still gives level 1 and 2049 already 2, while
  // 5120 still gives 3 and 5121 gives 4.
  for (const auto& [memoryMb, quality] : {std::pair{2048, 1}, {2049, 2}, {3072, 2}, {5120, 3}, {5121, 4}}) {
    Device::profile().memoryMb = memoryMb;
    SplashScript::qualitysettings();
    EXPECT_EQ(Quality::level(), quality) << memoryMb;
    // The first row stores 1, so the 0 expected at 2049 shows that the flag is written back and
    // not left over from the row before.
    EXPECT_EQ(Prefs::getInt("LowerDvc"), quality == 1 ? 1 : 0) << memoryMb;
  }
}

TEST_F(SplashTest, TheCharacterFileIsEmptiedOnlyUntilACharacterHasBeenSavedAndWhatItHeldIsKept) {
  const std::string path = savedDataPath("CharacterCustomizer.json");
  // Preferences lost with their copy read as a first start.
  const std::string saved = R"({"SavedCharacters": [{"CharacterName": "SavedCharacter"}]})";
  // The file holds a character while the preference is unset, so the script takes this for a first
  // start. It has to copy the content aside before emptying the file.
  writeFile(path, saved);
  SplashScript::firsttimecharacterselection();
  EXPECT_EQ(readFile(path), R"({ "SavedCharacters": [] })");
  EXPECT_EQ(readFile(path + ".kept"), saved);
  // Nothing more is kept at the starts after that, until a character is saved.
  SplashScript::firsttimecharacterselection();
  EXPECT_FALSE(fileExists(path + ".kept-2"));

  writeFile(path, "characters");
  // With the preference at 1 the script leaves the file alone, even though this content is not
  // JSON.
  Prefs::setInt("1stTimeCharacterSelection", 1);
  SplashScript::firsttimecharacterselection();
  EXPECT_EQ(readFile(path), "characters");
}

TEST(LoadingTitleTest, LevelNamesBecomeModeAndNumber) {
  // A number at the end loses its leading zero, so Career07 gives Level 7, and joined words are
  // split. A number after a space gives no level, and a name of digits alone or an empty one falls
  // back to the title LUMBRECK.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Career07", "CAREER", "Level 7"},
      {"forkliftCargo10 copy", "FORKLIFT CARGO", "Level 10"},
      {"Racing 3", "RACING", ""},
      {"MenuLumbreck", "LUMBRECK", ""},
      {"12", "LUMBRECK", ""},
      {"", "LUMBRECK", ""},
  };
  for (const auto& [name, mode, level] : cases) {
    EXPECT_EQ(LoadingTitle::of(name).mode, mode) << name;
    EXPECT_EQ(LoadingTitle::of(name).level, level) << name;
  }
}

class LoadingPanelTest : public EngineTest {
 protected:
  // Game time stands still in all panel cases, so whatever moves there has to run on unscaled
  // time.
  LoadingPanelTest() { Time::setScale(0); }

  SceneObject& part(std::string_view name) { return *panel.object().findDescendant(name); }
  std::string percent() { return part("Percent").get<ui::Text>()->text; }

  ui::Node panel = ui::canvas("Canvas").child("Panel").hidden();
};

TEST_F(LoadingPanelTest, TheFaceCoversThePanelAndItsBarOnlyCreepsForward) {
  const Ref<SceneObject> caption = panel.child("Caption");
  panel.object().setActive(true);
  const Ref<LoadingScreenSkin> skin = LoadingScreenSkin::Apply(panel);
  // Dressing a panel twice gives back the skin it already has, and an object without a rectangle
  // gets none.
  EXPECT_EQ(LoadingScreenSkin::Apply(panel), skin);
  EXPECT_FALSE(LoadingScreenSkin::Apply(SceneObject::create("No rectangle")));

  // The caption is switched on again after the skin was applied, so the skin must keep hiding what
  // it covers and not do so just once.
  caption->setActive(true);
  skin->SetProgress(0.125f);
  runSeconds(0.2f);
  EXPECT_FALSE(caption->isActive());
  EXPECT_EQ(percent(), "12%");
  // A value past the end counts as full, and the lower 0.4 after it does not pull the bar back.
  // The bar creeps from 0.125 to 0.65 in 0.35 seconds, which is 1.5 a second, and so is full
  // before the next 0.3 are over.
  skin->SetProgress(7);
  skin->SetProgress(0.4f);
  runSeconds(0.35f);
  EXPECT_EQ(percent(), "65%");
  runSeconds(0.3f);
  EXPECT_EQ(percent(), "100%");
}

TEST_F(LoadingPanelTest, TheCardFitsAPortraitScreenAboveTheBanner) {
  Screen::setOrientation(Orientation::Portrait);
  LoadingScreenSkin::Apply(panel);
  const Rect card = part("Loading Card").get<ui::Box>()->screenRect();
  EXPECT_GT(card.min.x, 0);
  EXPECT_GT(card.min.y, 55);
}

TEST_F(LoadingPanelTest, TheOverlayCountsAfreshForANewDelayAndThenContinuesByItselfOrAtATap) {
  auto& overlay = panel.object().add<OFF_LoadingPanel>();
  overlay.delaytime = 4.1f;
  panel.object().setActive(true);
  runSeconds(2);
  // Changing the delay restarts the count. By the next check 4.9 seconds have passed in all, more
  // than either delay, but only 2.9 of the new 3.
  overlay.delaytime = 3;
  runSeconds(2.9f);
  EXPECT_FALSE(part("Ready").isActive());
  // This makes 5.9 seconds since the change: the prompt has been up for about 2.9 of them, and the
  // overlay closes by itself shortly after.
  runSeconds(3);
  EXPECT_TRUE(part("Ready").isActive());
  runSeconds(0.2f);
  EXPECT_FALSE(panel.object().isActive());

  // Without a delay the prompt is there as soon as the panel is activated, before a single frame
  // has run.
  overlay.delaytime = 0;
  panel.object().setActive(true);
  EXPECT_TRUE(part("Ready").isActive());
  part("Tap To Drive").get<ui::Button>()->onClick();
  EXPECT_FALSE(panel.object().isActive());
}

}  // namespace
}  // namespace lumbreck
