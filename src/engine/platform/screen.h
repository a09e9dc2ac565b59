// The picture's size and shape, and what the game asks of the display.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/maths.h"

namespace lumbreck {

class Bitmap;

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

std::string_view nameOf(Orientation orientation);

/// A display as it is when held in landscape.
struct Display {
  int width = 1280;
  int height = 720;
  /// 0 when it is not known.
  float dpi = 160;
  /// Pixels that a notch and the system's bars take from the two ends of the long side.
  float notchInset = 0;
  float barInset = 0;
  /// A phone turns in the hand. A monitor does not, so a portrait picture stands in the middle of it.
  bool turns = true;
};

/// The same tablet-sized glass at any number of pixels, so that what is measured in dp keeps its share of the picture.
Display displayOfSize(int width, int height);

/// A desktop window that turns for a portrait picture: the landscape window's shape on its side, as large as `room`
/// allows. Both in the desktop's units.
Vec2 turnedWindowSize(Vec2 landscapeWindow, Vec2 room);

struct Cursor {
  /// None is the system's arrow.
  std::shared_ptr<const Bitmap> picture;
  /// Pixels from the picture's top left.
  Vec2 hotSpot;
  bool visible = true;
};

struct Screen {
  /// The picture in pixels. It changes with the orientation and the window.
  static int width();
  static int height();
  static Vec2 size();
  static float dpi();
  /// The part that nothing covers, in pixels from the bottom left.
  static Rect safeArea();

  /// Never `AutoRotation`: asking for that leaves the picture as it is.
  static Orientation orientation();
  static void setOrientation(Orientation orientation);
  static bool isPortrait();

  static bool isKeptAwake();
  static void setKeptAwake(bool awake);
  /// Frames a second, at first 60; 0 or less is as many as there is time for.
  static int targetFrameRate();
  static void setTargetFrameRate(int framesPerSecond);
  static bool verticalSync();
  static void setVerticalSync(bool on);
  static Cursor& cursor();

  /// This run's display, for the surface or a test to describe.
  static Display& display();
};

}  // namespace lumbreck
