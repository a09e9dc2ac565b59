/*
 * Keeps the display, the orientation, the cursor and the frame wishes in one per-run state, and
 * derives the picture's size from them. Width and height are worked out at each call, so a change
 * to the display or the orientation shows at once, and dpi and the safe area follow. The display
 * is described in landscape: portrait swaps its sides if it turns, and otherwise takes a narrower
 * picture of the same height.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

struct State {
  Display display;
  Orientation orientation = Orientation::LandscapeLeft;
  Cursor cursor;
  int targetFrameRate = 60;
  bool verticalSync = false;
  bool keptAwake = false;
};

PerRun<State> state;

}  // namespace

Display displayOfSize(int width, int height) {
  const Display usual;
  // The short side sets the scale: 1920 by 1080 gives 1080 / 720 = 1.5, so 240 dpi.
  const float scale = static_cast<float>(std::min(width, height)) / static_cast<float>(usual.height);
  return {.width = width, .height = height, .dpi = usual.dpi * scale};
}

Vec2 turnedWindowSize(Vec2 landscapeWindow, Vec2 room) {
  const Vec2 turned(std::min(landscapeWindow.x, landscapeWindow.y), std::max(landscapeWindow.x, landscapeWindow.y));
  // The smaller ratio fits both ways: 1280 by 720 turns to 720 by 1280, and a room of 1920 by 960
  // allows min(2.67, 0.75), so 540 by 960.
  const float scale = std::min(room.x / turned.x, room.y / turned.y);
  return glm::round(turned * scale);
}

std::string_view nameOf(Orientation orientation) {
  constexpr std::array kNames{"LandscapeLeft", "LandscapeRight", "Portrait", "PortraitUpsideDown", "AutoRotation"};
  // The names must stand in the enum's order; a value past the end throws.
  return kNames.at(static_cast<int>(orientation));
}

int Screen::width() {
  const Display& display = state->display;
  if (!isPortrait()) return display.width;
  if (display.turns) return display.height;
  // The landscape shape on its side at full height: 1920 by 1080 gives 1080 * 1080 / 1920 = 607
  // across. The display's width must be at least 1, for the division and for the clamp's bounds.
  return std::clamp(display.height * display.height / display.width, 1, display.width);
}

int Screen::height() { return isPortrait() && state->display.turns ? state->display.width : state->display.height; }
Vec2 Screen::size() { return {width(), height()}; }

float Screen::dpi() {
  // A portrait picture standing in a monitor is the same phone, seen smaller.
  const Display& display = state->display;
  // At 240 dpi, a picture 607 wide in a 1920 by 1080 monitor has 240 * 607 / 1080, about 135.
  return display.dpi * static_cast<float>(std::min(width(), height())) /
         static_cast<float>(std::min(display.width, display.height));
}

// The second corner is the upper right one, not a size. The notch stays at one end of the phone as
// it turns: left, right, top or bottom of the picture.
Rect Screen::safeArea() {
  const float notch = state->display.notchInset;
  const float bar = state->display.barInset;
  switch (state->orientation) {
    case Orientation::LandscapeRight: return {{bar, 0}, size() - Vec2(notch, 0)};
    case Orientation::Portrait: return {{0, bar}, size() - Vec2(0, notch)};
    case Orientation::PortraitUpsideDown: return {{0, notch}, size() - Vec2(0, bar)};
    default: return {{notch, 0}, size() - Vec2(bar, 0)};
  }
}

Orientation Screen::orientation() { return state->orientation; }

void Screen::setOrientation(Orientation orientation) {
  if (orientation != Orientation::AutoRotation) state->orientation = orientation;
}

bool Screen::isPortrait() {
  return state->orientation == Orientation::Portrait || state->orientation == Orientation::PortraitUpsideDown;
}

bool Screen::isKeptAwake() { return state->keptAwake; }
void Screen::setKeptAwake(bool awake) { state->keptAwake = awake; }
int Screen::targetFrameRate() { return state->targetFrameRate; }
void Screen::setTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
bool Screen::verticalSync() { return state->verticalSync; }
void Screen::setVerticalSync(bool on) { state->verticalSync = on; }
Cursor& Screen::cursor() { return state->cursor; }
Display& Screen::display() { return state->display; }

}  // namespace lumbreck
