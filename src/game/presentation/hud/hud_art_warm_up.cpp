/*
 * Calls the slow drawing functions of the HUD one per frame, which spreads their cost instead of
 * letting it fall on a single frame.
 */
#include "game/presentation/hud/hud_art_warm_up.h"

#include <iterator>

#include "game/presentation/hud/hud_button_icons.h"
#include "game/presentation/hud/speedometer_skin.h"
#include "game/presentation/hud/train_control_art.h"

namespace lumbreck {
namespace {

using Draw = ui::SpritePtr (*)();

/// The ones that take more than a millisecond or two.
constexpr Draw kSlowSprites[] = {&SpeedometerSkin::Dial,
                                 &SpeedometerSkin::Pointer,
                                 &SpeedometerSkin::DistanceDial,
                                 &TrainControlArt::Card,
                                 &TrainControlArt::SpeedCard,
                                 [] { return HudButtonIcons::Get("Camera"); },
                                 [] { return HudButtonIcons::Get("Horn"); },
                                 [] { return HudButtonIcons::Get("Pause"); }};

}  // namespace

void HudArtWarmUp::onFrame() {
  // The sprite returned is dropped, so this helps only as far as the functions keep what they
  // draw. Past the last entry a frame does nothing.
  if (next_ < std::size(kSlowSprites)) kSlowSprites[next_++]();
}

}  // namespace lumbreck
