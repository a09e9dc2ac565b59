/*
 * Checks and lays out the ground for a crane, centred on `middle`. plan() refuses unsuitable track
 * and reserves a paved area clear of scenery, and build() later places and dresses the yard there.
 * Both start from ground(), which keeps the reserved area and the built yard in one place; only
 * build() turns the yard round for goods on the left.
 */
#include "content/scenes/driving/features/cranes/yard_site.h"

#include "content/models/cranes/crane_yard_fittings.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"

namespace lumbreck {

void CraneYardSite::plan(const LevelFeature& feature, LevelPlan& plan) const {
  const TrackLayout& layout = plan.layout;
  const float from = middle - kCraneYardSize.y / 2;
  const float to = middle + kCraneYardSize.y / 2;
  // Distances are counted from the feature, not from the yard's middle. With `at` 150, `middle`
  // 130 and a yard 60 m long, it asks for 50 m before and 10 m after.
  requirePlainLine(feature, layout, std::ceil(feature.at - from), std::ceil(to - feature.at));
  if (!layout.alignment().isStraightAndLevel(from, to)) {
    feature.entry["at"].fail("needs straight, level track for the whole length of its yard");
  }
  for (const float place : {from, middle, to}) {
    const TrackSpan tracks = tracksAcross(layout, place);
    if (tracks.left != tracks.right) feature.entry["at"].fail("has another track in its yard");
  }
  plan.scenery.clearAreas.push_back(
      {.pose = ground(layout), .size = kCraneYardSize, .ground = ClearArea::Ground::Paved, .liftsOverhead = true});
}

SceneObject& CraneYardSite::build(const LevelContext& level) const {
  Pose pose = ground(level.layout);
  if (side == TrackSide::Left) pose.rotation *= euler(0, 180, 0);
  SceneObject& yard = level.addMarker("CraneYard", pose);
  dressCraneYard(yard, level.file.landscape, level.file.seed + static_cast<std::uint32_t>(middle));
  return yard;
}

Pose CraneYardSite::ground(const TrackLayout& layout) const {
  Pose pose = layout.playerPose(middle);
  pose.position.y -= kCraneYardBelowRail;
  return pose;
}

}  // namespace lumbreck
