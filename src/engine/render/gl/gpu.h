// What all passes share: the assets on the GPU, the compiled shaders, and the counting of what is drawn.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/gl/gpu_assets.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/graphics.h"

namespace lumbreck {

/// Where a shader's inputs come from, in this order; then come the scene's globals and the shader's defaults.
struct ShaderInputs {
  const std::shared_ptr<Texture>* mainTexture = nullptr;
  const ShaderProperties* overrides = nullptr;
  const ShaderProperties* material = nullptr;
};

bool hasSoftwareRasteriser();

class Gpu {
 public:
  FrameStats stats;
  GpuAssets assets{stats};
  /// The processor draws the pictures, so what is nearly free on a graphics chip may be dear.
  const bool isSoftware = hasSoftwareRasteriser();

  /// Makes that variant of a shader current, with its inputs set. `macros` is a list such as "TEXTURED CUTOUT".
  /// False when the shader is missing or broken, which is logged once.
  bool useShader(const std::string& shader, const std::string& macros, const ShaderInputs& inputs);
  /// Draws from the bound vertex array.
  void drawTriangles(int firstIndex, int indexCount, int instanceCount = 1);
  /// After shaders have been compiled: the driver keeps megabytes for compiling until told it may let them go, and
  /// sets them up again, in milliseconds, for the next shader.
  void releaseCompiler();

 private:
  const ShaderProgram* programOf(const std::string& shader, const std::string& macros);
  void setInput(const ShaderProgram& program, const ShaderProgram::Input& input, const ShaderInputs& inputs);
  void bindTexture(const ShaderProgram::Input& input, const std::shared_ptr<Texture>& texture);

  /// Null for a variant that cannot be used.
  std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
  std::set<std::string> reported_;
  bool hasCompiled_ = false;
  std::shared_ptr<Texture> white_ = std::make_shared<Texture>(Bitmap(1, 1, kWhite));
  std::shared_ptr<Texture> clearCube_ = std::make_shared<Texture>(Bitmap(1, 6), Sampling{.cube = true});
};

}  // namespace lumbreck
