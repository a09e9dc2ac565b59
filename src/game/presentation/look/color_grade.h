// The driving levels' colour grade, as one camera's image effect.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/image_effect.h"

namespace lumbreck {

enum class DovuraDozuzLookQuality { Off, Economy, Sharp };

/// Shared by every grade, so a change shows on all cameras at once.
struct DovuraDozuzLookSettings {
  static constexpr std::string_view kResourcePath = "DovuraDozuzLook/Default";

  DovuraDozuzLookQuality quality = DovuraDozuzLookQuality::Economy;
  float intensity = 1;
  /// In stops.
  float exposure = 0.02f;
  float temperature = -0.12f;
  float highlightRolloff = 0.25f;
  float contrast = 1.09f;
  float saturation = 1.08f;
  float warmHighlights = 0.35f;
  float coolShadows = 0.25f;
  float naturalGreens = 0.3f;
  float sharpness = 0.12f;
};

/// Without its shader or settings it disables itself.
class DovuraDozuzColorGrade final : public ImageEffect {
 public:
  /// Without settings, the default ones.
  explicit DovuraDozuzColorGrade(std::shared_ptr<DovuraDozuzLookSettings> settings = {})
      : settings(std::move(settings)) {}

  void apply(ImageCanvas& canvas, const ImageCanvas::Image& source, const ImageCanvas::Image& destination) override;
  /// Sharpening reads the neighbours too.
  bool readsOwnPixels() const override { return !settings || settings->quality != DovuraDozuzLookQuality::Sharp; }

  std::shared_ptr<DovuraDozuzLookSettings> settings;

 private:
  void onEnable() override;
  void onDisable() override { gradeMaterial = nullptr; }

  std::shared_ptr<Material> gradeMaterial;
};

}  // namespace lumbreck
