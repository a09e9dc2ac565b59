/*
 * Replaces parts of the device and display with test values and checks which links are opened and
 * how large the picture is. Orientation and display are read when a size is asked for, so the
 * tests change one and ask again without running a frame.
 */
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
  std::vector<std::string> opened;
  Device::profile().openLink = [&opened](const std::string& link) {
    opened.push_back(link);
    return true;
  };
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/?x=1"}) {
    Device::openLink(link);
  }
  // Refused are the empty link, the file, the bare option and the web address with a space in it.
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/?x=1"});
}

TEST_F(PlatformTest, ThePictureTurnsOnAPhoneAndStandsInAMonitor) {
  Screen::display().notchInset = 40;
  Screen::setOrientation(Orientation::Portrait);
  Screen::setOrientation(Orientation::AutoRotation);
  EXPECT_EQ(Screen::size(), Vec2(720, 1280));
  EXPECT_EQ(Screen::safeArea().max, Vec2(720, 1240));

  Screen::display().turns = false;
  // The display stays wide, so an upright 9:16 picture takes its full height: 720 * 9 / 16 = 405.
  EXPECT_EQ(Screen::size(), Vec2(405, 720));
}

TEST_F(PlatformTest, ADesktopWindowTurnsToThePortraitShapeAsLargeAsTheDesktopAllowsAndThePictureFillsIt) {
  // The height limits it: 1050 * 9 / 16 is 590.6, rounded to 591. Below, the width does: 500 * 16
  // / 9 gives 889.
  EXPECT_EQ(turnedWindowSize({1280, 720}, {1920, 1050}), Vec2(591, 1050));
  EXPECT_EQ(turnedWindowSize({720, 1280}, {1920, 1050}), Vec2(591, 1050)) << "a window made tall by hand";
  EXPECT_EQ(turnedWindowSize({1280, 720}, {500, 1050}), Vec2(500, 889)) << "a desktop narrower than the window";

  Screen::display() = displayOfSize(591, 1050);
  Screen::display().turns = false;
  Screen::setOrientation(Orientation::Portrait);
  EXPECT_EQ(Screen::size(), Vec2(591, 1050));
}

}  // namespace
}  // namespace lumbreck
