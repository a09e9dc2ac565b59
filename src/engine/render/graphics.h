// Draws the running engine's cameras and the interface. It is the only part of the renderer that needs a GPU.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace lumbreck {

class Texture;
struct Overlay;

/// Of one frame, over all passes.
struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
  /// What the frame handed to the GPU for the first time or anew, which a frame that comes late often did.
  int texturesUploaded = 0;
  long long texelsUploaded = 0;
  int meshesUploaded = 0;
  long long verticesUploaded = 0;
  int shadersCompiled = 0;
  /// What those took on the processor, the pictures' painting included.
  double uploadMs = 0;
  double compileMs = 0;
  /// Waiting for the rasteriser to take the chunks of the frame handed to it.
  double rasteriserWaitMs = 0;
};

/// An OpenGL ES 3.0 context must be current for its whole life. It may outlive any number of engine runs.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  /// Draws a frame into `framebuffer`, which has the screen's size and keeps its pixels until the next frame.
  /// `beforeDrawingInto` runs before the first command that draws into it; what goes before may not.
  void draw(const Overlay& overlay, unsigned framebuffer, std::function<void()> beforeDrawingInto = {});
  /// Paints and uploads pictures ahead of their first use, which would otherwise hold up a frame.
  void preload(const std::vector<std::shared_ptr<Texture>>& textures);
  /// Compiles the shaders that the loaded scenes are likely to need in their present light, for the same reason.
  void rehearse();
  /// Waits until the GPU has done everything asked of it.
  void finish();
  /// The frame drawn last, read back from its framebuffer.
  Bitmap screenshot();
  FrameStats stats() const;

 private:
  class Backend;

  std::unique_ptr<Backend> backend_;
};

}  // namespace lumbreck
