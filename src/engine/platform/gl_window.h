// What the window and the offscreen surface share: an SDL window with an OpenGL ES 3 context, and a spare framebuffer.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace lumbreck {

class GlWindow {
 public:
  enum class Driver { Display, Offscreen };

  GlWindow(Driver driver, const char* title, int width, int height, std::uint32_t windowFlags);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* window() const { return window_.get(); }
  void* context() const { return context_.get(); }
  /// A second context that shares this one's pictures, buffers and fences, for another thread to make current with
  /// the window. This one stays current on the calling thread.
  std::unique_ptr<void, void (*)(void*)> makeSharedContext();
  /// Binds and returns a framebuffer of that size, for a picture that is not the window's own shape.
  unsigned bindSpareFramebuffer(int width, int height);

 private:
  /// SDL's video system, for as long as this lives.
  struct Video {
    explicit Video(Driver driver);
    Video(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  // The context takes these with it.
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  int spareWidth_ = 0;
  int spareHeight_ = 0;
};

}  // namespace lumbreck
