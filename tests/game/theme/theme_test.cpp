/*
 * Covers the translation table by itself, then the themed widgets that depend on it and on the
 * interface fixture. A label picks up a change of the language setting without being rebuilt, and
 * a dialog must open and take taps while game time is stopped.
 */
#include "engine/core/game_time.h"
#include "engine/storage/prefs.h"
#include "game/theme/texts.h"
#include "game/theme/widgets.h"
#include "support/interface_test.h"

namespace lumbreck::theme {
namespace {

using ThemeTest = InterfaceTest;

TEST(TextTableTest, PrefersPhrasesThenTheMostParticularPattern) {
  TextTable table;
  table.add("Level {}", "第 {} 关");
  table.add("Level {} of {}", "第 {} 关（{}）");
  table.add("Level select", "选择关卡");
  table.add("Career", "生涯");
  EXPECT_EQ(table.translate("Level 7"), "第 7 关");
  EXPECT_EQ(table.translate("Level select"), "选择关卡");
  // The longer pattern wins although the shorter one was added first. Its second part, "Career",
  // is translated in turn, while "12" has no entry and stays. An empty part does not match, so
  // "Level " comes back unchanged.
  EXPECT_EQ(table.translate("Level 12 of Career"), "第 12 关（生涯）");
  EXPECT_EQ(table.translate("Level "), "Level ");
}

TEST_F(ThemeTest, TextsFollowTheLanguageAndEveryTableLoads) {
  installTexts();
  const ui::Text& text = label(canvas, "Title", "Paused").get<ui::Text>();
  EXPECT_EQ(text.shownText(), "Paused");
  Prefs::setInt("LanguageSet", 2);
  EXPECT_EQ(text.shownText(), "已暂停");
  EXPECT_FALSE(logged(".json"));
}

TEST_F(ThemeTest, ADialogOpensWhileTimeStandsAndALockedButtonDoesNotAnswer) {
  int clicks = 0;
  const Dialog box = dialog(canvas, "Dialog", "Title", {600, 400});
  const ui::Node go = button(box.body, "Go", "Go").onClick(listener, [&clicks] { ++clicks; });
  Time::setScale(0);
  box.root.object().setActive(true);
  runSeconds(0.5f);
  // Centred on (640, 360), a card of 600 by 400 spans 340 to 940 and 160 to 560. Reaching full
  // size at time scale 0 means that the opening does not run on scaled time.
  EXPECT_TRUE(sameRect(box.card.box().screenRect(), {{340, 160}, {940, 560}}));
  for (const bool locked : {true, false}) {
    setLocked(go.get<ui::Button>(), locked);
    tap(go.box().screenRect().center());
    EXPECT_EQ(clicks, locked ? 0 : 1);
  }
}

}  // namespace
}  // namespace lumbreck::theme
