#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/image_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"

namespace lumbreck {
namespace {

using Image = ImageCanvas::Image;

constexpr int kNoiseSize = 512;
/// Looking through every copy on the GPU takes longer than a frame can spare, and what the game drops may stay there a
/// little while.
constexpr int kFramesBetweenSweeps = 30;

bool fillsTarget(const Camera& camera) { return camera.viewport.min == Vec2(0) && camera.viewport.max == Vec2(1); }

bool isStretched(const Camera& camera) { return camera.drawnSize() != glm::ivec2(camera.pixelRect().size()); }

bool coversScreen(const Ref<Camera>& camera) {
  return !camera->target && fillsTarget(*camera) && camera->background != Background::Keep;
}

/// The running cameras without those that a later one paints over.
std::vector<Ref<Camera>> camerasThatShow() {
  std::vector<Ref<Camera>> cameras = Camera::all();
  const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), coversScreen);
  if (covering == cameras.rend()) return cameras;
  const auto firstOnScreen = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
  cameras.erase(firstOnScreen, covering.base() - 1);
  return cameras;
}

bool isShown(const Image& picture, const Overlay& overlay) {
  return std::ranges::count(overlay.batches, picture, &OverlayBatch::texture) > 0;
}

std::vector<Ref<ImageEffect>> effectsOf(const Camera& camera) {
  std::vector<Ref<ImageEffect>> effects = camera.object().getAll<ImageEffect>();
  std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->isRunning(); });
  return effects;
}

}  // namespace

class Graphics::Backend {
 public:
  Backend() { images_.draw(nullptr, noise_, *Material::make("Hidden/Noise"), 0); }

  void draw(const Overlay& overlay, unsigned framebuffer, std::function<void()> beforeDrawingInto) {
    beginFrame();
    gpu.assets.lendFramebuffer(screen_, framebuffer, std::move(beforeDrawingInto));
    const std::vector<Ref<Camera>> cameras = camerasThatShow();
    canvas_ = nullptr;
    for (const Ref<Camera>& camera : cameras) {
      if (camera->waitsUntilShown && !isShown(camera->target, overlay)) continue;
      // A loading screen hides the scene that is being built, which would cost frames to draw.
      if (overlay.coversScreen && !camera->target) continue;
      Camera::preRender()(camera);
      // Only after its notice, which may give the camera its effects. The cameras with a target come first.
      if (!camera->target && !canvas_) chooseCanvas(cameras);
      drawCamera(*camera);
      Camera::postRender()(camera);
      if (camera->drawsOnce) camera->setEnabled(false);
    }
    if (!canvas_) chooseCanvas(cameras);
    overlay_.draw(overlay, canvas_);
    if (canvas_ != screen_) images_.copy(canvas_, screen_);
    // Lets the pool hand the frame out again, or free it once frames go straight to the screen.
    canvas_ = screen_;
    gpu.releaseCompiler();
  }

  void rehearse() {
    // The scene before this one goes before this one's pictures come.
    framesSinceSweep_ = kFramesBetweenSweeps;
    beginFrame();
    const std::vector<Ref<Camera>> cameras = camerasThatShow();
    const auto camera = std::ranges::find_if(cameras, coversScreen);
    if (camera != cameras.end()) {
      // Into a picture of the size that such a camera draws on first, which the next frame takes from the pool again.
      const glm::ivec2 drawn = (*camera)->drawnSize();
      scene_.rehearse(**camera, images_.temporary(drawn.x, drawn.y));
    }
    // And what the cameras that draw into pictures show, as a shop's photographs, each taken as it first shows: once
    // for each kind of view among them.
    std::vector<const Camera*> rehearsed;
    for (const Ref<Camera>& picture : cameras) {
      const auto isAlike = [&](const Camera* other) {
        return other->cullingMask == picture->cullingMask && other->drawsShadows == picture->drawsShadows &&
               other->drawsFog == picture->drawsFog && other->orthographic == picture->orthographic;
      };
      if (!picture->target || std::ranges::any_of(rehearsed, isAlike)) continue;
      rehearsed.push_back(&*picture);
      const glm::ivec2 drawn = picture->drawnSize();
      scene_.rehearse(*picture, images_.temporary(drawn.x, drawn.y));
    }
    gpu.releaseCompiler();
  }

  void prepareForSmallerPictures() { overlay_.prepareForSmallerPictures(images_.temporary(1, 1)); }

  Gpu gpu;
  /// Stands for the framebuffer that the frame is drawn into.
  Image screen_ = Texture::blank(1, 1);

 private:
  void beginFrame() {
    if (areaOf(*screen_).max != Screen::size()) {
      screen_ = Texture::blank(Screen::width(), Screen::height());
    }
    gpu.stats = {};
    images_.trimPool();
    if (++framesSinceSweep_ >= kFramesBetweenSweeps) {
      framesSinceSweep_ = 0;
      gpu.assets.dropUnused();
    }
    gpu.assets.bind(noise_, kNoiseUnit);
    glDisable(GL_SCISSOR_TEST);
  }

  void chooseCanvas(const std::vector<Ref<Camera>>& cameras) {
    // A framebuffer without depth that cannot borrow any takes only an effect's last pass, or the stretching of a
    // smaller picture, which spares a copy. The game's window has depth of its own, and any other borrows it.
    const bool isStraight =
        gpu.assets.takesDepth(screen_) || (!cameras.empty() && coversScreen(cameras.back()) &&
                                           (!effectsOf(*cameras.back()).empty() || isStretched(*cameras.back())));
    canvas_ = isStraight ? screen_ : images_.temporary(Screen::width(), Screen::height());
    if (std::ranges::none_of(cameras, coversScreen)) clearFrame();
  }

  void clearFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.assets.framebufferOf(canvas_));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  /// The last step draws straight into the target whenever the camera fills it and nothing is left to stretch.
  void drawCamera(const Camera& camera) {
    const Image target = camera.target ? camera.target : canvas_;
    const Rect area = camera.pixelRect();
    const glm::ivec2 size(area.size());
    if (size.x <= 0 || size.y <= 0) return;
    const glm::ivec2 drawn = camera.drawnSize();
    const std::vector<Ref<ImageEffect>> effects = effectsOf(camera);
    const auto imageAfter = [&](std::size_t effectsDone) {
      const bool isLast = effectsDone == effects.size() && (effectsDone > 0 || !isStretched(camera));
      return isLast && fillsTarget(camera) ? target : images_.temporary(drawn.x, drawn.y);
    };

    Image image = imageAfter(0);
    if (image != target && camera.background == Background::Keep) images_.copy(target, area, image, areaOf(*image));
    // The first effect smooths the edges as it draws, which spares a picture and a pass.
    scene_.draw(camera, image, !effects.empty() && effects.front()->readsOwnPixels() && !isStretched(camera));
    for (std::size_t index = 0; index < effects.size(); ++index) {
      const Image result = imageAfter(index + 1);
      const Ref<ImageEffect>& effect = effects[index];
      if (Faults::guard(effect.id(), "its image effect", [&] { effect->apply(images_, image, result); }))
        image = result;
    }
    if (image != target) images_.copy(image, areaOf(*image), target, area);
    gpu.assets.refreshMipmaps(target);
  }

  /// What this frame's cameras draw on: the screen, or for the cameras that cannot draw straight onto it, a frame of
  /// its own with depth, from the pool.
  Image canvas_ = screen_;
  int framesSinceSweep_ = 0;
  ImagePass images_{gpu};
  ScenePass scene_{gpu, images_};
  OverlayPass overlay_{gpu};
  /// Without mipmaps, which would double the cost of reading it.
  Image noise_ = Texture::blank(kNoiseSize, kNoiseSize, {.repeat = true});
};

Graphics::Graphics() : backend_(std::make_unique<Backend>()) {}

Graphics::~Graphics() = default;

void Graphics::draw(const Overlay& overlay, unsigned framebuffer, std::function<void()> beforeDrawingInto) {
  backend_->draw(overlay, framebuffer, std::move(beforeDrawingInto));
}

void Graphics::preload(const std::vector<std::shared_ptr<Texture>>& textures) {
  for (const Image& texture : textures) {
    if (!texture->isBlank()) backend_->gpu.assets.upload(texture);
  }
  // A camera's picture in the interface, as a shop's photographs, may be shown smaller than it is taken.
  if (std::ranges::any_of(textures, [](const Image& texture) { return texture->isBlank(); }))
    backend_->prepareForSmallerPictures();
}

void Graphics::rehearse() { backend_->rehearse(); }

void Graphics::finish() { glFinish(); }

Bitmap Graphics::screenshot() {
  const Image& frame = backend_->screen_;
  Bitmap picture(frame->width(), frame->height());
  glBindFramebuffer(GL_FRAMEBUFFER, backend_->gpu.assets.framebufferOf(frame));
  glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  std::for_each_n(picture.data(), picture.width() * picture.height(), [](Color32& pixel) { pixel.a = toByte(1); });
  return picture;
}

FrameStats Graphics::stats() const { return backend_->gpu.stats; }

}  // namespace lumbreck
