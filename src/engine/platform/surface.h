// Where pictures go: a window, or memory.
#pragma once

#include <memory>

namespace lumbreck {

/// Owns the OpenGL ES 3 context, so it must outlive the engine's run. Failures throw with a line fit to show.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Hands the system's events to `InputFeed`, `Screen` and `Device`, and the game's wishes back to the system.
  virtual void exchangeEvents() {}
  /// False while the application is in the background.
  virtual bool isVisible() const { return true; }
  virtual bool hasFocus() const { return true; }

  /// Makes the context current, and binds and returns a framebuffer of `Screen::size()` with colour and depth.
  virtual unsigned beginPicture() = 0;
  /// To be called before the first command that draws into that framebuffer in a picture. A window shows the picture
  /// before from the same framebuffer, and this waits until it has; everything else about the next picture may be
  /// worked out, and drawn elsewhere, while the last one is still being drawn and shown.
  virtual void beforeDrawingIntoPicture() {}
  /// A window shows the picture as soon as it has been drawn, without waiting for that here; without a window, this
  /// waits until it is drawn.
  virtual void endPicture() = 0;
};

struct WindowOptions {
  const char* title = "";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

/// Throws when there is no display.
std::unique_ptr<Surface> openWindow(const WindowOptions& options);
/// Needs no display, and makes its context only when the first picture is asked for.
std::unique_ptr<Surface> makeOffscreenSurface();

}  // namespace lumbreck
