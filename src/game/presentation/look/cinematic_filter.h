// A filmic finish for a camera: grade, vignette, and optionally sharpening and a cheap bloom.
#pragma once

#include <memory>
#include <string>

#include "engine/render/image_effect.h"

namespace lumbreck::DovuraDozuzCinematic {

/// Without its shader it copies the picture unchanged.
class DovuraDozuzCinematicFilter final : public ImageEffect {
 public:
  static constexpr const char* ShaderName = "Hidden/DovuraDozuz/CinematicFilter";
  enum class QualityPreset { Low, Balanced, High };

  DovuraDozuzCinematicFilter() = default;
  explicit DovuraDozuzCinematicFilter(QualityPreset preset) : preset(preset) { applySelectedPreset(); }

  /// Fills in the settings from `preset`.
  void applySelectedPreset();
  void apply(ImageCanvas& canvas, const ImageCanvas::Image& source, const ImageCanvas::Image& destination) override;

  QualityPreset preset = QualityPreset::Low;
  /// In stops.
  float exposure = kExposure;
  float contrast = 1.08f;
  float saturation = 1.07f;
  float warmth = 0.12f;
  float tonemapStrength = kTonemapStrength;
  float vignette = 0.1f;
  float sharpening = 0;
  bool bloom = false;
  float bloomIntensity = 0.2f;
  float bloomThreshold = kBloomThreshold;
  /// The picture's size over the bloom's; used within 4..8.
  int bloomDownsample = 4;
  std::string effectShader = ShaderName;

 private:
  static constexpr float kExposure = 0.08f;
  static constexpr float kTonemapStrength = 0.22f;
  static constexpr float kBloomThreshold = 1.05f;

  void onEnable() override { EnsureMaterial(); }
  void onDisable() override { effectMaterial = nullptr; }

  /// Returns whether the effect can draw.
  bool EnsureMaterial();
  void writeSettings();
  ImageCanvas::Image drawBloom(ImageCanvas& canvas, const ImageCanvas::Image& source);

  std::shared_ptr<Material> effectMaterial;
};

}  // namespace lumbreck::DovuraDozuzCinematic
