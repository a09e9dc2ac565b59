/*
 * Runs short scripts of play commands against two buttons and a hidden panel built in the
 * fixture's constructor. Each call of run makes a new Script, feeds it the lines in order and
 * turns the first PlayError into a returned text, so an empty result means that each line went
 * through. Clicks land in a counter and printed lines in a list, and both add up over the runs
 * within one test.
 */
#include "playtest/script.h"

#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "play/play_test.h"
#include "playtest/monkey/live_controls.h"

namespace lumbreck {
namespace {

/// A button at the top left that counts its clicks, and one that quits.
class ScriptTest : public PlayTest {
 protected:
  ScriptTest() {
    SceneObject& owner = ui::addInputDispatcher();
    const ui::Node canvas = ui::canvas("Canvas", 0, {.mode = ui::Scaler::Mode::Pixels});
    const ui::Node counter = canvas.button("CountBtn", nullptr).at(ui::kTopLeft, {10, -20}, {200, 100});
    counter.onClick(owner, [this] { ++clicks; }).text("Caption", "Count me", 20);
    canvas.button(std::string(kConfirmQuitName), nullptr).size({600, 400}).onClick(owner, Device::quit);
    // Hidden at first, so taps reach the buttons until a test switches it on.
    cover = canvas.panel("Cover", kBlack).touchable().hidden();
  }

  /// The error that ends the script, or nothing.
  std::string run(const std::vector<std::string>& lines) {
    // A new Script numbers its lines from 1 again, which the expected messages depend on.
    Script script(game(), 1, [this](const std::string& line) { printed.push_back(line); });
    try {
      for (const std::string& line : lines) script.runLine(line);
    } catch (const PlayError& error) {
      return error.what();
    }
    return "";
  }

  Ref<SceneObject> cover;
  std::vector<std::string> printed;
  int clicks = 0;
};

TEST_F(ScriptTest, ControlsAreTouchedByNameCaptionOrPixel) {
  // The offset {10, -20} from the top left is printed as x=10 y=20, so script pixels run
  // downwards. The point 15 25 therefore lies 5 pixels inside both edges, and name, caption and
  // pixel give three clicks.
  EXPECT_EQ(run({"tap CountBtn", "", "tap \"Count me\"  # by caption", "press 15 25", "release", "ui"}), "");
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(printed.at(0), R"(control "CountBtn" "Count me" x=10 y=20 w=200 h=100)");

  cover->setActive(true);
  EXPECT_EQ(run({"tap CountBtn"}), "line 1: \"CountBtn\" is covered by Canvas/Cover");
}

TEST_F(ScriptTest, PreferencesKeepTheirTypesAndOutliveTheRun) {
  // The quotes decide the type: a bare 3 is stored as an integer, 2.5 as a float and "3" as a
  // string.
  EXPECT_EQ(run({"set a 3", "set b 2.5", R"(set "Sound Status" "3")", "state"}), "");
  const Json state = Json::parse(printed.at(0), "state");
  EXPECT_EQ(state["outcome"].asString(), "none");
  EXPECT_EQ(state["prefs"]["a"].asInt(), 3);

  restart();
  EXPECT_EQ(Prefs::getFloat("b"), 2.5f);
  EXPECT_EQ(Prefs::getString("Sound Status"), "3");
}

TEST_F(ScriptTest, TheFirstBadLineEndsItWithItsNumberAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "unknown command \"jump\""},       {"press 1", "expected: press X Y"},
      {"wait soon", "\"soon\" is not a number"},  {"wait inf", "\"inf\" is not a number"},
      {"tap \"Nothing", "a quote is not closed"}, {"tap Nothing", "\"Nothing\" is not shown"},
      {"key Hyper 1", "unknown key \"Hyper\""},   {"solve", "no level is running"},
      {"load 9999", "level 9999 did not load"},
  };
  // The harmless first line shows that the number counts from the start of the script: the bad
  // line is number 2.
  for (const auto& [line, reason] : cases) EXPECT_EQ(run({"wait 0", line}), std::string("line 2: ") + reason);
}

TEST_F(ScriptTest, TheMonkeyUsesControlsButNeverQuits) {
  EXPECT_EQ(run({"monkey 120"}), "");
  EXPECT_GT(clicks, 20);
}

}  // namespace
}  // namespace lumbreck
