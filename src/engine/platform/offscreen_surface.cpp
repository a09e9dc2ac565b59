/*
 * Draws pictures into memory through a hidden one-pixel window, made with its context at the first
 * `beginPicture`. Each picture uses the spare framebuffer at the screen's current size, and
 * `endPicture` blocks until its pixels are finished.
 */
#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <optional>

#include "engine/platform/gl_window.h"
#include "engine/platform/screen.h"
#include "engine/platform/surface.h"

namespace lumbreck {
namespace {

class OffscreenSurface final : public Surface {
 public:
  unsigned beginPicture() override {
    if (!gl_) gl_.emplace(GlWindow::Driver::Offscreen, "", 1, 1, SDL_WINDOW_HIDDEN);
    return gl_->bindSpareFramebuffer(Screen::width(), Screen::height());
  }

  void endPicture() override { glFinish(); }

 private:
  std::optional<GlWindow> gl_;
};

}  // namespace

std::unique_ptr<Surface> makeOffscreenSurface() { return std::make_unique<OffscreenSurface>(); }

}  // namespace lumbreck
