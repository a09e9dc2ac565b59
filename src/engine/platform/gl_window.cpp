#include "engine/platform/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumbreck {
namespace {

constexpr std::string_view kRasteriserThreadName = "llvmpipe-";
constexpr int kRasteriserNiceness = 5;
constexpr const char* kNoDisplay = "there is no display to open a window on (playtest runs without one)";

[[noreturn]] void failWithSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// SDL falls back on these without a word, and the game would run where nobody can see it.
bool isInvisibleDriver(std::string_view name) { return name == "offscreen" || name == "dummy" || name == "evdev"; }

void askForOpenGlEs3(GlWindow::Driver driver) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // A window's framebuffer has depth, so that the cameras draw straight into it as they do into an offscreen
  // surface's spare one, which borrows a depth buffer. An offscreen window's own framebuffer is never drawn into.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, driver == GlWindow::Driver::Display ? 24 : 0);
}

/// The GL driver keeps blocks for the life of the process that only its own static data points to. Once SDL has
/// unloaded it, the leak checker sees them as lost, and cannot say whose they are, so that no suppression could name
/// the driver. A sanitized build therefore keeps it loaded to the end.
void keepGlDriverLoaded() {
#if __has_feature(address_sanitizer)
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        if (std::string_view(library->dlpi_name).find("/dri/") != std::string_view::npos) {
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

/// Mesa's software rasteriser fills pixels on threads of its own, one for each core, beside the game's own thread,
/// which works out every frame and, at lower qualities, is what a frame waits for. At the same priority the kernel
/// shares the cores out evenly and keeps preempting the game's thread for them; a little lower, they take the time
/// that it leaves.
void yieldRasteriserThreads() {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || !name.starts_with(kRasteriserThreadName)) continue;
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(std::stoi(task.path().filename().string())), kRasteriserNiceness);
  }
}

void attachStorage(GLuint buffer, GLenum format, GLenum attachment, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GlWindow::Video::Video(Driver driver) {
  if (driver == Driver::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads an offscreen surface's events, so SDL must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError("cannot draw offscreen");
    return;
  }
  // Without this, probing for a display prints complaints of its own.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error(kNoDisplay);
  }
  if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError(kNoDisplay);
  if (isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Driver driver, const char* title, int width, int height, std::uint32_t windowFlags)
    : video_(driver), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  askForOpenGlEs3(driver);
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 windowFlags | SDL_WINDOW_OPENGL));
  if (!window_) failWithSdlError("cannot open a window");
  context_.reset(SDL_GL_CreateContext(window()));
  if (!context_) failWithSdlError("OpenGL ES 3 is not available");
  keepGlDriverLoaded();
  yieldRasteriserThreads();
}

GlWindow::~GlWindow() = default;

std::unique_ptr<void, void (*)(void*)> GlWindow::makeSharedContext() {
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  std::unique_ptr<void, void (*)(void*)> shared(SDL_GL_CreateContext(window()), SDL_GL_DeleteContext);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  if (!shared) failWithSdlError("cannot share the OpenGL ES 3 context");
  // Making it made it current.
  SDL_GL_MakeCurrent(window(), context());
  return shared;
}

unsigned GlWindow::bindSpareFramebuffer(int width, int height) {
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (width != spareWidth_ || height != spareHeight_) {
    attachStorage(colorBuffer_, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("cannot make a picture of that size");
    }
    spareWidth_ = width;
    spareHeight_ = height;
  }
  return framebuffer_;
}

}  // namespace lumbreck
