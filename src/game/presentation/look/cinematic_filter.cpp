/*
 * Finishes a camera picture in one last pass, with an optional glow made beforehand at reduced
 * size. Presets only fill the public fields; apply writes those fields into the material for each
 * picture, so later changes to them take effect too. The glow passes share that material, which is
 * why the settings are written before drawBloom runs. Without the shader the picture is copied as
 * it is.
 */
#include "game/presentation/look/cinematic_filter.h"

#include <algorithm>
#include <array>

#include "engine/core/resources.h"

namespace lumbreck::DovuraDozuzCinematic {
namespace {

struct Preset {
  float contrast;
  float saturation;
  float warmth;
  float vignette;
  float sharpening;
  bool bloom;
  float bloomIntensity;
  int bloomDownsample;
};

// Rows are in the order of QualityPreset, whose value is the index, so a new preset needs its row
// at the same position.
constexpr std::array<Preset, 3> kPresets{{
    {1.08f, 1.07f, 0.12f, 0.1f, 0, false, 0.2f, 8},
    {1.1f, 1.1f, 0.14f, 0.12f, 0.15f, false, 0.2f, 8},
    {1.1f, 1.1f, 0.14f, 0.12f, 0.15f, true, 0.25f, 4},
}};

constexpr int kFinalPass = 0;
constexpr int kBrightPass = 1;
constexpr int kBlurPass = 2;
constexpr float kFaintest = 0.001f;
constexpr int kLeastDownsample = 4;
constexpr int kMostDownsample = 8;

std::shared_ptr<Texture> blackTexture() {
  return Resources::cached<Texture>("Builtin/Black", [] { return std::make_shared<Texture>(Bitmap(1, 1, kBlack)); });
}

}  // namespace

void DovuraDozuzCinematicFilter::applySelectedPreset() {
  const auto index = static_cast<std::size_t>(preset);
  // A value outside the enum leaves the settings as they were. A negative one becomes a huge index
  // and is caught here too.
  if (index >= kPresets.size()) return;
  const Preset& chosen = kPresets[index];
  exposure = kExposure;
  tonemapStrength = kTonemapStrength;
  bloomThreshold = kBloomThreshold;
  contrast = chosen.contrast;
  saturation = chosen.saturation;
  warmth = chosen.warmth;
  vignette = chosen.vignette;
  sharpening = chosen.sharpening;
  bloom = chosen.bloom;
  bloomIntensity = chosen.bloomIntensity;
  bloomDownsample = chosen.bloomDownsample;
}

bool DovuraDozuzCinematicFilter::EnsureMaterial() {
  if (!shaderExists(effectShader)) return false;
  // The material is made anew when effectShader names another shader, so a changed name takes
  // effect at the next picture.
  if (!effectMaterial || effectMaterial->shader != effectShader) effectMaterial = Material::make(effectShader);
  return true;
}

void DovuraDozuzCinematicFilter::writeSettings() {
  Material& material = *effectMaterial;
  material.setFloat("_Exposure", exposure);
  material.setFloat("_Contrast", contrast);
  material.setFloat("_Saturation", saturation);
  material.setFloat("_Warmth", warmth);
  material.setFloat("_TonemapStrength", tonemapStrength);
  material.setFloat("_Vignette", vignette);
  material.setFloat("_Sharpening", sharpening);
  material.setFloat("_BloomIntensity", bloom ? bloomIntensity : 0);
  material.setFloat("_BloomThreshold", bloomThreshold);
  // The sharpening variant of the shader is switched on above 0.001: off for the first preset with
  // 0, on for the others with 0.15.
  material.setKeyword("MOBILE_SHARPEN", sharpening > kFaintest);
}

ImageCanvas::Image DovuraDozuzCinematicFilter::drawBloom(ImageCanvas& canvas, const ImageCanvas::Image& source) {
  // A 1920 by 1080 picture gives a glow of 480 by 270 at 4 and 240 by 135 at 8. The floor of 1
  // below keeps tiny pictures from getting an empty image.
  const int divisor = std::clamp(bloomDownsample, kLeastDownsample, kMostDownsample);
  const int width = std::max(1, source->width() / divisor);
  const int height = std::max(1, source->height() / divisor);
  ImageCanvas::Image glow = canvas.temporary(width, height);
  const ImageCanvas::Image halfBlurred = canvas.temporary(width, height);
  canvas.draw(source, glow, *effectMaterial, kBrightPass);
  // The blur is split into a horizontal and a vertical pass. It goes through a second image
  // because a pass should not read the image it writes, and the result ends up back in glow.
  effectMaterial->setVector("_BlurDirection", {1, 0, 0, 0});
  canvas.draw(glow, halfBlurred, *effectMaterial, kBlurPass);
  effectMaterial->setVector("_BlurDirection", {0, 1, 0, 0});
  canvas.draw(halfBlurred, glow, *effectMaterial, kBlurPass);
  return glow;
}

void DovuraDozuzCinematicFilter::apply(ImageCanvas& canvas, const ImageCanvas::Image& source,
                                       const ImageCanvas::Image& destination) {
  if (!EnsureMaterial()) {
    canvas.copy(source, destination);
    return;
  }
  writeSettings();
  // Only this copy holds the bloom, so the pool gets that back however the drawing ends.
  Material finishing = *effectMaterial;
  // Black adds no glow, so the final pass needs no variant without bloom, and a bloom too faint to
  // see costs no extra passes.
  finishing.setTexture("_BloomTex", bloom && bloomIntensity > kFaintest ? drawBloom(canvas, source) : blackTexture());
  canvas.draw(source, destination, finishing, kFinalPass);
}

}  // namespace lumbreck::DovuraDozuzCinematic
