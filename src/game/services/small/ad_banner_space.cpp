/*
 * Turns the banner's fixed size in dp into layout units, first by the screen's density and then by
 * the scale of the root canvas.
 */
#include "game/services/small/ad_banner_space.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace lumbreck {
namespace {

constexpr float kUnknownDpi = 400;
constexpr float kDpPerInch = 160;
constexpr float kBottomHeightDp = 56;
constexpr float kLeftWidthDp = 326;

}  // namespace

float AdBannerSpace::UnitsPerDp(Ref<SceneObject> ui) {
  // At 400 dpi a dp is 400 / 160 = 2.5 pixels. On a canvas scaled by 2 that is 1.25 units, so the
  // bottom height is 56 * 1.25 = 70.
  const float pixelsPerDp = (Screen::dpi() > 0 ? Screen::dpi() : kUnknownDpi) / kDpPerInch;
  const Ref<ui::Canvas> canvas = ui ? ui::Canvas::rootOf(*ui) : nullptr;
  return canvas && canvas->scaleFactor() > 0 ? pixelsPerDp / canvas->scaleFactor() : pixelsPerDp;
}

float AdBannerSpace::BottomHeight(Ref<SceneObject> ui) { return kBottomHeightDp * UnitsPerDp(ui); }
float AdBannerSpace::LeftWidth(Ref<SceneObject> ui) { return kLeftWidthDp * UnitsPerDp(ui); }

}  // namespace lumbreck
