#include <GLES3/gl3.h>
#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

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
/// Far longer than any frame takes: a driver that never signals must not hang the game.
constexpr GLuint64 kLongestPictureWaitNs = 2'000'000'000;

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

/// Shows each picture from a thread of its own, with a context that shares the game's, once the rasteriser has drawn
/// it. The game's thread meanwhile goes on with the next frame: its simulation, its draw lists, and its shadows and
/// world drawn into pictures of their own, while the last frame's pixels are still being filled, where waiting for
/// them would idle it. Only what draws into the window's framebuffer waits until the picture before has been shown.
class Presenter {
 public:
  Presenter(SDL_Window* window, std::unique_ptr<void, void (*)(void*)> context)
      : window_(window), context_(std::move(context)), thread_([this] { run(); }) {}
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  ~Presenter() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (waiting_) glDeleteSync(waiting_);
  }

  /// `drawn` is signalled once the picture in the window's framebuffer is finished. This takes it over.
  void show(GLsync drawn) {
    waitUntilShown();
    const std::lock_guard lock(mutex_);
    waiting_ = drawn;
    changed_.notify_all();
  }

  void waitUntilShown() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_; });
  }

  void setSwapInterval(int interval) {
    const std::lock_guard lock(mutex_);
    swapInterval_ = interval;
  }

 private:
  void run() {
    SDL_GL_MakeCurrent(window_, context_.get());
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || waiting_; });
      if (stopping_) break;
      if (const std::optional<int> interval = std::exchange(swapInterval_, std::nullopt)) {
        SDL_GL_SetSwapInterval(*interval);
      }
      const GLsync drawn = waiting_;
      lock.unlock();
      glClientWaitSync(drawn, 0, kLongestPictureWaitNs);
      glDeleteSync(drawn);
      SDL_GL_SwapWindow(window_);
      lock.lock();
      waiting_ = nullptr;
      changed_.notify_all();
    }
    lock.unlock();
    SDL_GL_MakeCurrent(window_, nullptr);
  }

  SDL_Window* window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::mutex mutex_;
  std::condition_variable changed_;
  /// The picture handed over and not yet shown.
  GLsync waiting_ = nullptr;
  std::optional<int> swapInterval_;
  bool stopping_ = false;
  std::thread thread_;
};

class WindowSurface final : public Surface {
 public:
  explicit WindowSurface(const WindowOptions& options)
      : gl_(GlWindow::Driver::Display, options.title, options.width, options.height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
        presenter_(gl_.window(), gl_.makeSharedContext()) {
    glGenFramebuffers(1, &resting_);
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
    turnWithThePicture();
    applyCursor();
    watchNetwork();
  }

  bool isVisible() const override { return !hasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
  bool hasFocus() const override { return hasFlag(SDL_WINDOW_INPUT_FOCUS); }

  unsigned beginPicture() override {
    // The driver may make the window's framebuffer anew at another size, while the last picture is shown from it.
    const glm::ivec2 size(Screen::display().width, Screen::display().height);
    if (std::exchange(windowSize_, size) != size) presenter_.waitUntilShown();
    if (!fillsWindow()) return gl_.bindSpareFramebuffer(Screen::width(), Screen::height());
    // Not bound yet: binding it may have the driver look at the window while the last picture is shown from it.
    return 0;
  }

  void beforeDrawingIntoPicture() override {
    if (fillsWindow()) presenter_.waitUntilShown();
  }

  void endPicture() override {
    if (!fillsWindow()) {
      presenter_.waitUntilShown();
      copyToMiddleOfWindow();
    }
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    presenter_.show(drawn);
    // Until the next picture draws into the window, nothing here may touch its framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, resting_);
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
      presenter_.setSwapInterval(*verticalSync_ ? 1 : 0);
    }
    // SDL does nothing when this is already so.
    Screen::isKeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  /// A window on a desk turns as a phone does in the hand: a portrait picture gets a window of its own shape, as tall
  /// as the desktop allows, and the landscape window comes back after it. Full screen, the picture stands in the
  /// middle instead.
  void turnWithThePicture() {
    if (Screen::isPortrait() == landscapePlace_.has_value()) return;
    SDL_Window* window = gl_.window();
    if (hasFlag(SDL_WINDOW_FULLSCREEN)) return;
    if (landscapePlace_) {
      SDL_SetWindowSize(window, landscapePlace_->w, landscapePlace_->h);
      SDL_SetWindowPosition(window, landscapePlace_->x, landscapePlace_->y);
      if (std::exchange(wasMaximized_, false)) SDL_MaximizeWindow(window);
      landscapePlace_.reset();
      return;
    }
    wasMaximized_ = hasFlag(SDL_WINDOW_MAXIMIZED);
    if (wasMaximized_) SDL_RestoreWindow(window);
    SDL_Rect& place = landscapePlace_.emplace();
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &desktop) != 0) {
      desktop = {place.x, place.y, place.w, place.h};
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const Vec2 room(desktop.w - left - right, desktop.h - top - bottom);
    const Vec2 size = turnedWindowSize(Vec2(place.w, place.h), room);
    SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
    const Vec2 corner = Vec2(desktop.x + left, desktop.y + top) + (room - size) / 2.f;
    SDL_SetWindowPosition(window, static_cast<int>(corner.x), static_cast<int>(corner.y));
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
  Presenter presenter_;
  /// Bound between pictures; the context takes it with it.
  GLuint resting_ = 0;
  glm::ivec2 windowSize_{};
  Uint64 nextNetworkCheckMs_ = 0;
  WindowInput input_;
  std::optional<bool> verticalSync_;
  /// Where the window stood before it turned to portrait.
  std::optional<SDL_Rect> landscapePlace_;
  bool wasMaximized_ = false;
  std::shared_ptr<const Bitmap> cursorPicture_;
  SystemCursor cursor_{nullptr, SDL_FreeCursor};
};

}  // namespace

std::unique_ptr<Surface> openWindow(const WindowOptions& options) { return std::make_unique<WindowSurface>(options); }

}  // namespace lumbreck
