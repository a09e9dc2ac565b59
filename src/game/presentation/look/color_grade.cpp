/*
 * Grades one camera's picture with settings that may be shared between cameras. onEnable finds the
 * settings and makes the material, and apply sends the current values to the shader for each
 * picture, so changes need no restart of the effect.
 */
#include "game/presentation/look/color_grade.h"

#include "engine/core/resources.h"

namespace lumbreck {
namespace {

constexpr const char* kShader = "DovuraDozuzLook/ColorGrade";
constexpr int kGradePass = 0;
constexpr int kSharpeningPass = 1;

}  // namespace

void DovuraDozuzColorGrade::onEnable() {
  // Settings given to the constructor come first; the stored default is loaded only when there are
  // none.
  if (!settings) settings = Resources::load<DovuraDozuzLookSettings>(DovuraDozuzLookSettings::kResourcePath);
  if (settings && shaderExists(kShader)) {
    gradeMaterial = Material::make(kShader);
  } else {
    setEnabled(false);
  }
}

void DovuraDozuzColorGrade::apply(ImageCanvas& canvas, const ImageCanvas::Image& source,
                                  const ImageCanvas::Image& destination) {
  if (!gradeMaterial || !settings || settings->quality == DovuraDozuzLookQuality::Off || settings->intensity <= 0) {
    canvas.copy(source, destination);
    return;
  }
  const DovuraDozuzLookSettings& look = *settings;
  // Exposure is in stops, so the shader gets a factor: 0 gives 1, 1 gives 2 and the default 0.02
  // gives about 1.014.
  gradeMaterial->setVector("_Grade", {std::exp2(look.exposure), look.contrast, look.saturation, look.intensity});
  gradeMaterial->setVector("_Tones", {look.warmHighlights, look.coolShadows, look.naturalGreens, look.temperature});
  gradeMaterial->setFloat("_HighlightRolloff", look.highlightRolloff);
  gradeMaterial->setFloat("_Sharpness", look.sharpness);
  canvas.draw(source, destination, *gradeMaterial,
              look.quality == DovuraDozuzLookQuality::Sharp ? kSharpeningPass : kGradePass);
}

}  // namespace lumbreck
