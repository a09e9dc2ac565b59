/*
 * Turns a word from a junction's JSON into one kind of help for the driver. addJunctionAid picks
 * the case. Arrows and notices are built as new objects with triggers of their own ahead of the
 * junction, while the other kinds add a component to the trigger passed in. The side to take is
 * read from that trigger's tag, so the tag must be set before the call.
 */
#include "content/scenes/driving/features/guidance/junction_aid.h"

#include "content/modelling/scrolling_strip.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/missions/game_master.h"
#include "game/theme/widgets.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/junction_aids.h"
#include "game/world/movers/surface_effects.h"
#include "kits/spline/control_point.h"

namespace lumbreck {
namespace {

// Keep this order in step with the list of names in addJunctionAid, which are matched to the
// values by position.
enum class Aid { Arrows, Chooses, Silent, Lamps, Notice };

constexpr float kArrowLength = 6;
constexpr int kArrowsBefore = 8;
constexpr int kArrowsAfter = 12;
constexpr float kArrowHalfWidth = 1.1f;
constexpr float kArrowLift = 0.12f;
/// As far ahead as the choice can be made.
constexpr float kArrowsWakeDistance = 75;
constexpr float kNoticeDistance = 110;
constexpr Vec2 kNoticeSize{620, 104};
constexpr float kNoticeSeconds = 3.5f;

Color chevron(Vec2 point) {
  // The offset grows from 0 at the middle to 0.3 at both edges, which bends the band into a
  // chevron. At y = 0.3 an edge gives 0.6 and is gold, while the middle gives 0.3 and is clear.
  // Wrapping at 1 lets the pattern repeat along the strip.
  const float along = wrap(point.y + 0.6f * std::abs(point.x - 0.5f), 1);
  return theme::kGold.withAlpha(along > 0.55f ? 0.9f : 0);
}

void addArrows(const LevelContext& level, float at) {
  Points left;
  Points right;
  // Both ends are included, so 21 pairs of points run from 48 m before the junction to 72 m after
  // it.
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
  // They lie still until the choice is near, and then begin to run toward the side to take.
  flow.scroll = false;
  // For a junction at 880 this fires at 805, which is 27 m before the first arrow at 832.
  level.whenTrainReaches(at - kArrowsWakeDistance, [flow = Ref(&flow)] { flow->DoActivateTrigger(); });
}

/// For where the board is hard to read. The second rules show one notice for the right, and a list's next for the left.
void addNotice(const LevelContext& level, bool right, float at) {
  const auto make = [&](const char* text, theme::Icon icon) -> SceneObject& {
    return theme::notice(*level.screen.notices, "JunctionNotice", text, icon)
        .size(kNoticeSize)
        .with<DelayOff>(kNoticeSeconds)
        .object();
  };
  TrainCollisionScript2& rules = level.train.secondRules;
  if (!right) {
    // Each left junction adds a notice of its own, because the list is used up one by one.
    rules.TrackChangeButtons.emplace_back(make("Junction: keep left", theme::Icon::ArrowLeft));
  } else if (!rules.TrackChangeRightButton) {
    // Built for the first right junction only; later ones find the slot filled and share this
    // notice.
    rules.TrackChangeRightButton = make("Junction: keep right", theme::Icon::ArrowRight);
  }
  // Needed for every junction, even when the right notice already exists. A junction at 880 gets
  // its trigger at 770.
  level.addTriggerForSecondRules("JunctionNotice", right ? "TrackChange" : "TrackChnage1", at - kNoticeDistance);
}

}  // namespace

void addJunctionAid(const LevelContext& level, const Json& kind, SceneObject& trigger, JunctionSwitch& points,
                    float at) {
  const auto kindOfAid = kind.asOneOf<Aid>({"arrows", "chooses", "silent", "lamps", "notice"});
  switch (kindOfAid) {
    case Aid::Arrows: addArrows(level, at); break;
    case Aid::Notice: addNotice(level, trigger.hasTag("TrackChangeRight"), at); break;
    case Aid::Chooses: trigger.add<AutoChangeTrack>(); break;
    case Aid::Silent:
    case Aid::Lamps:
      // Silent and Lamps share this code and differ only in Hideblink. Keep this case last or give
      // it braces: C++ rejects a jump to a later label past the declaration of aid.
      auto& aid = trigger.add<CareerAutoChangeTrack>();
      aid.path = points;
      aid.Hideblink = kindOfAid == Aid::Silent;
      aid.RightTB = trigger.hasTag("TrackChangeRight");
      aid.RightBtnImg = level.master.RightIndicator->object().get<ui::Image>();
      aid.LefttBtnImg = level.master.LeftIndicator->object().get<ui::Image>();
      aid.RightArrowImg = level.master.RightTurn_Image;
      aid.LeftArrowImg = level.master.LeftTurn_Image;
      break;
  }
}

}  // namespace lumbreck
