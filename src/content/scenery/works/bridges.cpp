// Rivers, and the bridges that carry the line over them: steel trusses and stone viaducts.
#include <functional>

#include "content/scenery/works/works.h"

namespace lumbreck {
namespace {

/// From the outermost centre line to the deck's edge.
constexpr float kDeckMargin = 4;
constexpr float kDeckBottom = -1.5f;
// 3 below the rivers' level, so that piers stand in the bed and not on the water.
constexpr float kFooting = -kRiverBelowRail - 3;
constexpr float kTrussHeight = 9;

void addPier(MeshBuilder& mesh, const Pose& pose, Vec2 size, Color stone) {
  const auto placed = mesh.at(pose);
  // The foot is 2.4 wider and 1 longer than the top, and the height brings the top exactly to the
  // deck's underside.
  mesh.paint(stone).taperedBox(kUp * kFooting, size + Vec2(2.4f, 1), size, kDeckBottom - kFooting);
  mesh.paint(stone.shaded(1.1f)).box(kUp * (kDeckBottom + 0.1f), {size.x + 0.6f, 0.7f, size.y + 0.6f});
}

/// Boxes round each panel of both sides of a span and the bracing overhead, which a camera keeps out of.
void outlineTruss(Works& works, const Course& course, const std::vector<float>& posts, float half,
                  const std::function<float(std::size_t)>& heightAt) {
  constexpr float kGirder = 0.7f;
  /// A camera stands this far inside a side, clear of its members.
  constexpr float kInward = 1.6f;
  constexpr float kBracing = 0.9f;
  for (std::size_t post = 1; post < posts.size(); ++post) {
    const float length = posts[post] - posts[post - 1];
    const Pose middle = course.poseAt((posts[post - 1] + posts[post]) / 2);
    // The higher end counts, so the box also holds a chord that slopes.
    const float top = std::max(heightAt(post - 1), heightAt(post));
    for (const float side : {-1.f, 1.f}) {
      // On the left side inner and outer swap order: with a half width of 10 they are −8.4 and
      // −10.35, hence the min and max below.
      const float inner = side * (half - kInward);
      const float outer = side * (half + kGirder / 2);
      works.outline(middle,
                    {{std::min(inner, outer), -0.4f, -length / 2}, {std::max(inner, outer), top + 0.3f, length / 2}});
    }
    const float low = std::min(heightAt(post - 1), heightAt(post));
    // At the ends of a span the chord comes down to the deck and the height is −0.4, so the end
    // panels stay open for the line to pass through.
    if (low > 0) works.outline(middle, {{-half, low - kBracing / 2, -length / 2}, {half, top + 0.3f, length / 2}});
  }
}

/// One span, with a bowed top chord and bracing overhead.
void addTruss(Works& works, MeshBuilder& mesh, const Course& course, float from, float to, float half) {
  const std::vector<float> posts = stepsAlong(from, to, 7);
  const auto top = [&](std::size_t post, float side) {
    const bool isEnd = post == 0 || post + 1 == posts.size();
    const float bow = std::sin(kPi * fractionBetween(from, to, posts[post]));
    // At both ends top and foot coincide, which turns the first and last pieces of chord into
    // slanting end posts. Between them the chord rises from about 7.4 toward 9 at midspan.
    return course.beside(posts[post], side * half, isEnd ? -0.4f : kTrussHeight - 1.6f + 1.6f * bow);
  };
  const auto foot = [&](std::size_t post, float side) { return course.beside(posts[post], side * half, -0.4f); };
  outlineTruss(works, course, posts, half,
               [&](std::size_t post) { return dot(top(post, 1) - foot(post, 1), kUp) - 0.4f; });
  for (std::size_t post = 1; post < posts.size(); ++post) {
    const bool isInner = post + 1 < posts.size();
    for (const float side : {-1.f, 1.f}) {
      mesh.beam(top(post - 1, side), top(post, side), Vec2(0.55f));
      if (isInner) mesh.beam(foot(post, side), top(post, side), Vec2(0.28f));
      // The end panels are triangles already and need no diagonal.
      if (!isInner || post == 1) continue;
      const bool leansForward = post % 2 == 0;
      // The flag counts as 0 or 1, so the diagonals alternate: panel 2 runs from top 1 to foot 2,
      // panel 3 from top 3 to foot 2, and they meet in a V.
      mesh.beam(top(post - leansForward, side), foot(post - !leansForward, side), Vec2(0.26f));
      // Done for both sides, this forms a cross overhead.
      mesh.beam(top(post - 1, side), top(post, -side), Vec2(0.16f));
    }
    if (isInner) mesh.beam(top(post, -1), top(post, 1), {0.3f, 0.45f});
  }
}

/// The wall over one arch, through the whole width of the bridge.
void addArch(MeshBuilder& mesh, const Course& course, float from, float to, float half, Color stone) {
  const float span = to - from;
  // The centre is 0.8 above the river and the crown always 2 below the rails, as the river's depth
  // cancels out. A span of 17 leaves an opening 14.6 wide.
  Outline wall = arcOutline({0, -kRiverBelowRail + 0.8f}, {span / 2 - 1.2f, kRiverBelowRail - 2.8f}, 0, 180, 10);
  // Each wall runs 0.3 past its span, so neighbours overlap and leave no gap in a curve.
  const float end = span / 2 + 0.3f;
  // The arc ends on the left, so the outline goes on from there, down, round over the top and back
  // to the right foot. Another order would make it cross itself.
  wall.insert(wall.end(), {{1.2f - span / 2, kFooting},
                           {-end, kFooting},
                           {-end, -1},
                           {end, -1},
                           {end, kFooting},
                           {span / 2 - 1.2f, kFooting}});
  const auto placed = mesh.at(course.poseAt((from + to) / 2));
  mesh.paint(stone).extrudeX(wall, 0.3f - half, half - 0.3f, 30);
  // Each arch brings only the pier at its far end; the one at its near end belongs to the arch
  // before, or to the abutment.
  mesh.paint(stone.shaded(0.88f))
      .taperedBox({0, kFooting, span / 2}, {2 * half + 2.4f, 2.2f}, {2 * half, 1.6f}, -1 - kFooting);
}

void addBridge(Works& works, const Passage& bridge, bool isSteel) {
  const Course& course = bridge.course;
  const float half = bridge.halfWidth + kDeckMargin;
  const Color stone = works.palette.masonry;
  MeshBuilder& mesh = works.fabric.at(course.pointAt(course.length() / 2), Fabric::Kind::Large);
  // 5 m longer than the bridge at either end, so that the deck runs into the banks.
  const Points path = simplified(course.sample(-5, course.length() + 5, 4), 0.03f);
  // 3 cm above the level expected of the ground under a track, so that the two surfaces do not
  // coincide where they overlap.
  constexpr float kDeckTop = -kGroundBelowRail + 0.03f;
  mesh.paint(kConcrete).sweep({{-half, kDeckTop}, {half, kDeckTop}, {half, kDeckBottom}, {-half, kDeckBottom}}, path);
  for (const float side : {-1.f, 1.f}) {
    mesh.paint(isSteel ? works.palette.railway : stone).sweep(rectOutline({0.5f, 2}, {side * half, -0.7f}), path);
    if (!isSteel)
      mesh.paint(works.palette.isSnowy() ? kSnow : kPaving)
          .sweep(rectOutline({0.7f, 0.16f}, {side * half, 0.38f}), path);
  }
  const std::vector<float> piers = stepsAlong(0, course.length(), isSteel ? 56 : 17);
  for (std::size_t i = 0; i < piers.size(); ++i) {
    const bool isEnd = i == 0 || i + 1 == piers.size();
    // Arches bring their own piers, so a stone bridge needs only the abutments here.
    if (isSteel || isEnd) addPier(mesh, course.poseAt(piers[i]), {2 * half + 1, isEnd ? 7 : 2.4f}, stone);
    if (i == 0) continue;
    if (isSteel) {
      // Half a metre short at each end, which keeps neighbouring trusses 1 m apart over their
      // pier.
      addTruss(works, mesh.paint(works.palette.railway.shaded(1.15f), kSatin), course, piers[i - 1] + 0.5f,
               piers[i] - 0.5f, half);
    } else {
      addArch(mesh, course, piers[i - 1], piers[i], half, stone);
    }
  }
  works.claims.add(stripsAlong(path, half + 3));
}

}  // namespace

void claimRivers(Works& works) {
  for (const River& river : works.layout.rivers)
    works.claims.add(stripsAlong(river.course.points(), river.halfWidth + 5));
}

void buildBridges(Works& works) {
  // Two seeds in three begin with steel, and the kinds then alternate: seed 3 gives stone, steel,
  // stone.
  bool isSteel = works.layout.plan.seed % 3 != 0;
  for (const Passage& bridge : works.layout.bridges) {
    addBridge(works, bridge, isSteel);
    isSteel = !isSteel;
  }
}

}  // namespace lumbreck
