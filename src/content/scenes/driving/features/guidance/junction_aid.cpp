#include "content/scenes/driving/features/guidance/junction_aid.h"

#include "content/modelling/scrolling_strip.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/render/mesh_renderer.h"
#include "game/theme/palette.h"
#include "game/world/guidance/junction_aids.h"
#include "game/world/movers/surface_effects.h"
#include "kits/spline/control_point.h"

namespace lumbreck {
namespace {

enum class Aid { Arrows, Chooses, Silent };

constexpr float kArrowLength = 6;
constexpr int kArrowsBefore = 8;
constexpr int kArrowsAfter = 12;
constexpr float kArrowHalfWidth = 1.1f;
constexpr float kArrowLift = 0.12f;

Color chevron(Vec2 point) {
  const float along = wrap(point.y + 0.6f * std::abs(point.x - 0.5f), 1);
  return theme::kGold.withAlpha(along > 0.55f ? 0.9f : 0);
}

void addArrows(const LevelContext& level, float at) {
  Points left;
  Points right;
  for (int arrow = -kArrowsBefore; arrow <= kArrowsAfter; ++arrow) {
    const Pose place = level.pose(at + static_cast<float>(arrow) * kArrowLength);
    left.push_back(place.at({-kArrowHalfWidth, kArrowLift, 0}));
    right.push_back(place.at({kArrowHalfWidth, kArrowLift, 0}));
  }
  auto material = Material::unlit(kWhite);
  material->setTexture("_MainTex", tilingTexture(chevron));
  SceneObject& arrows = level.props.addChild("JunctionArrows");
  arrows.add<MeshRenderer>(texturedStrip(left, right, kArrowLength), material).castsShadows = false;
  auto& flow = arrows.add<ArrowDirectionScrolling>();
  flow.horizontalScrollSpeed = 0;
  flow.verticalScrollSpeed = -1.5f;
}

}  // namespace

void addJunctionAid(const LevelContext& level, const Json& kind, SceneObject& trigger, JunctionSwitch& points,
                    float at) {
  switch (kind.asOneOf<Aid>({"arrows", "chooses", "silent"})) {
    case Aid::Arrows: addArrows(level, at); break;
    case Aid::Chooses: trigger.add<AutoChangeTrack>(); break;
    case Aid::Silent:
      auto& aid = trigger.add<CareerAutoChangeTrack>();
      aid.path = points;
      aid.Hideblink = true;
      break;
  }
}

}  // namespace lumbreck
