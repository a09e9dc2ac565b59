#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/platform/surface.h"
#include "engine/platform/window_input.h"
#include "engine/render/bitmap.h"

namespace lumbreck {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr Uint64 kNetworkCheckIntervalMs = 3000;

using SystemCursor = std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)>;

SDL_Cursor* createCursor(const Bitmap& picture, Vec2 hotSpot) {
  Bitmap topRowFirst = picture;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) topRowFirst.at(x, y) = picture.at(x, picture.height() - 1 - y);
  }
  const int pitch = picture.width() * static_cast<int>(sizeof(Color32));
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), picture.width(), picture.height(), 32,
                                                           pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_Cursor* cursor = SDL_CreateColorCursor(pixels, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
  SDL_FreeSurface(pixels);
  return cursor;
}

class WindowSurface final : public Surface {
 public:
  explicit WindowSurface(const WindowOptions& options)
      : gl_(GlWindow::Driver::Display, options.title, options.width, options.height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
    SDL_SetWindowMinimumSize(gl_.window(), kSmallestWidth, kSmallestHeight);
    // Fingers arrive as fingers, and the click that focuses the window is a touch like any other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }

  void exchangeEvents() override {
    const PicturePlacement placement = measure();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // SDL reports SIGINT and SIGTERM this way too.
      if (event.type == SDL_QUIT) Device::quit();
      input_.feed(event, placement);
    }
    applyDisplayWishes();
    applyCursor();
    watchNetwork();
  }

  bool isVisible() const override { return !hasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
  bool hasFocus() const override { return hasFlag(SDL_WINDOW_INPUT_FOCUS); }

  unsigned beginPicture() override {
    if (!fillsWindow()) return gl_.bindSpareFramebuffer(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
  }

  void endPicture() override {
    if (!fillsWindow()) copyToMiddleOfWindow();
    SDL_GL_SwapWindow(gl_.window());
  }

 private:
  static int sideMargin() { return (Screen::display().width - Screen::width()) / 2; }
  static bool fillsWindow() { return Screen::width() == Screen::display().width; }

  bool hasFlag(Uint32 flags) const { return (SDL_GetWindowFlags(gl_.window()) & flags) != 0; }

  PicturePlacement measure() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(gl_.window(), &width, &height);
    Screen::display() = displayOfSize(std::max(width, 1), std::max(height, 1));
    Screen::display().turns = false;
    const Vec2 drawableSize(width, height);
    SDL_GetWindowSize(gl_.window(), &width, &height);
    return {.windowSize = Vec2(width, height), .drawableSize = drawableSize, .origin = Vec2(sideMargin(), 0)};
  }

  void copyToMiddleOfWindow() {
    const int width = Screen::width();
    const int height = Screen::height();
    gl_.bindSpareFramebuffer(width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.04f, 0.05f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, sideMargin(), 0, sideMargin() + width, height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }

  void applyDisplayWishes() {
    if (verticalSync_ != Screen::verticalSync()) {
      verticalSync_ = Screen::verticalSync();
      SDL_GL_SetSwapInterval(*verticalSync_ ? 1 : 0);
    }
    // SDL does nothing when this is already so.
    Screen::isKeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  void applyCursor() {
    const Cursor& wanted = Screen::cursor();
    SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
    if (wanted.picture == cursorPicture_) return;
    cursorPicture_ = wanted.picture;
    cursor_.reset(wanted.picture ? createCursor(*wanted.picture, wanted.hotSpot) : nullptr);
    SDL_SetCursor(cursor_ ? cursor_.get() : SDL_GetDefaultCursor());
  }

  void watchNetwork() {
    if (SDL_GetTicks64() < nextNetworkCheckMs_) return;
    nextNetworkCheckMs_ = SDL_GetTicks64() + kNetworkCheckIntervalMs;
    Device::profile().online = isHostOnline();
  }

  GlWindow gl_;
  Uint64 nextNetworkCheckMs_ = 0;
  WindowInput input_;
  std::optional<bool> verticalSync_;
  std::shared_ptr<const Bitmap> cursorPicture_;
  SystemCursor cursor_{nullptr, SDL_FreeCursor};
};

}  // namespace

std::unique_ptr<Surface> openWindow(const WindowOptions& options) { return std::make_unique<WindowSurface>(options); }

}  // namespace lumbreck
