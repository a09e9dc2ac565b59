/*
 * Lays out the three stars of a result dialog, each an empty star with a burst of sparks hidden
 * beneath it as its child. The dialog component collects the stars, the animators of their bursts
 * and the golden sprite, so a star and its burst share one index, counted from the left. Nothing
 * is played here.
 */
#include "content/scenes/tiles/result_stars.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/modes/tiles/dialogs.h"
#include "game/theme/widgets.h"

namespace lumbreck::tiles {
namespace {

constexpr int kSparks = 9;
constexpr float kBurstSeconds = 0.7f;

ui::Node addBurst(ui::Node star) {
  const ui::Node burst = star.child("Burst").size({}).hidden();
  AnimationClip flight("Burst");
  for (int spark = 0; spark < kSparks; ++spark) {
    const std::string name = fmt::format("Spark{}", spark);
    // Nine sparks stand 40 degrees apart. Even ones fly 175 and odd ones 130, which gives the
    // burst a ragged edge.
    const Vec3 away =
        axisAngle(kForward, 360.f * static_cast<float>(spark) / kSparks) * kUp * (spark % 2 ? 130.f : 175.f);
    burst.icon(name, theme::icon(theme::Icon::Star), theme::kGold).size(Vec2(44));
    // The first third of the time covers 80% of the way, so the sparks shoot out and then drift
    // while they shrink to nothing.
    flight.move(name, {{0, away * 0.3f}, {kBurstSeconds / 3, away * 0.8f}, {kBurstSeconds, away}}, Between::Linear);
    flight.scale(name, {{0, Vec3(1)}, {kBurstSeconds, Vec3(0)}});
  }
  return burst.with<Animator>(playing(flight), AnimationClock::Real);
}

}  // namespace

ui::SpritePtr emptyStarSprite() {
  return Resources::cached<Sprite>("Tiles/EmptyStar", [] {
    ui::Painter painter(Vec2(100), 2);
    const ui::Shape star = theme::iconShape(theme::Icon::Star);
    return painter.fill(star, theme::kWell).border(star, 2, theme::kRim).sprite();
  });
}

LevelCompletedDialog& addResultStars(ui::Node dialog, ui::Node place) {
  auto& result = dialog.object().add<LevelCompletedDialog>();
  result.star = theme::icon(theme::Icon::GoldStar);
  for (int index = 0; index < 3; ++index) {
    // Runs through -1, 0 and 1: the outer stars are smaller, set lower and tilted in opposite
    // directions.
    const float side = static_cast<float>(index - 1);
    const ui::Node star = place.icon(fmt::format("Star{}", index + 1), emptyStarSprite())
                              .at({185 * side, side == 0 ? 12 : -22}, Vec2(side == 0 ? 200 : 160))
                              .rotate(-12 * side);
    star.object().setTag(fmt::format("ui-star-{}", index + 1));
    result.stars[index] = star;
    result.emitters[index] = addBurst(star);
  }
  return result;
}

}  // namespace lumbreck::tiles
