/*
 * Grows a hairstyle as one mesh, in shades of grey. Each step adds its shapes to the same builder
 * and returns the hairdresser, so steps chain and overlap freely. Places are given as angles on
 * the skull, and pointOn turns them into positions that keep clear of the head or, for hanging
 * hair, of the clothes. Locks, curls, buns and tails draw from one random sequence, so adding or
 * reordering a step changes the variation of those after it. finish() moves the mesh out and has
 * to come last.
 */
#include "content/models/characters/hairdresser.h"

#include "content/models/characters/anatomy.h"
#include "content/models/characters/hair.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr Finish kSheen{.gloss = 95};
constexpr float kWidestPolar = 90;
constexpr float kFallPerDegree = 0.0019f;
/// Long hair lies outside the thickest coat.
constexpr Fit kOverClothes{.ease = 0.03f, .drapes = true};
constexpr float kGoldenAngle = 137.508f;

Vec3 directionAt(ScalpPoint place) {
  return {sinDegrees(place.y) * sinDegrees(place.x), cosDegrees(place.y), sinDegrees(place.y) * cosDegrees(place.x)};
}

// Paths are drawn on a flat chart of the scalp, seen from above, so that they can cross the crown.
Vec2 toChart(ScalpPoint place) { return Vec2(sinDegrees(place.x), cosDegrees(place.x)) * place.y; }
// The azimuth comes back between -180 and 180, so a place given at 235 returns as -125. At the
// crown itself atan2 gives 0.
ScalpPoint fromChart(Vec2 chart) { return {toDegrees(std::atan2(chart.x, chart.y)), length(chart)}; }

/// The parabola through three values at 0, 0.5 and 1.
template <class T>
T through(T start, T middle, T end, float t) {
  // The outer weights vanish at 0.5, so the curve really passes through `middle`. At 0.25 the
  // weights are 0.375, 0.75 and -0.125; the negative one means that it can swing outside its three
  // points.
  return start * ((1 - t) * (1 - 2 * t)) + middle * (4 * t * (1 - t)) + end * (t * (2 * t - 1));
}

/// Spreads points evenly over a sphere, from the crown down.
ScalpPoint spiralPoint(int index, int count) {
  // Equal steps in the cosine cover equal areas of a sphere, and the golden angle keeps neighbours
  // from lining up in columns. The half step keeps the first point off the crown: 8.1 degrees down
  // for a count of 100.
  return {angleDelta(0, index * kGoldenAngle), toDegrees(std::acos(1 - 2 * (index + 0.5f) / count))};
}

Color grey(float level) { return kWhite.shaded(level); }

}  // namespace

// A lock that runs along the middle mirrors onto itself, so combBothSides would draw it twice.
Comb Comb::mirrored() const {
  Comb other = *this;
  for (ScalpPoint& place : other.first) place.x = -place.x;
  for (ScalpPoint& place : other.last) place.x = -place.x;
  return other;
}

// Starts on the skull's ellipsoid, enlarged by `lift`, then moves out of whatever it has sunk
// into. A hanging place past 90 degrees stays at the widest part and drops straight down from
// there. Then the dressed body is the obstacle, which is why the head's centre is added before
// asking toBody.
Vec3 Hairdresser::pointOn(ScalpPoint place, float lift, bool hangs) const {
  const float fall = hangs ? std::max(0.f, place.y - kWidestPolar) * kFallPerDegree : 0;
  const Vec3 direction = directionAt({place.x, hangs ? std::min(place.y, kWidestPolar) : place.y});
  Vec3 point = kSkullCenter + direction * (kSkullRadii + lift) - kUp * fall;
  const Field under = [&](Vec3 local) {
    return fall > 0 ? toBody(local + kHeadCenter, build_, kOverClothes) : toHead(local, build_) - lift;
  };
  // The jaw and neck swell the skull a little, and long hair meets the shoulders.
  const Vec3 outward = fall > 0 ? normalOf(under, point) : direction;
  // The min lets a point move outward but not in. The second step makes up for what the first
  // leaves, as the direction is fixed beforehand and need not be square to the surface.
  for (int step = 0; step < 2; ++step) point -= outward * std::min(under(point), 0.f);
  return point;
}

Hairdresser& Hairdresser::cap(float thickness) {
  constexpr int kSpokes = 96;
  constexpr float kRings[] = {0.01f, 0.12f, 0.25f, 0.38f, 0.5f, 0.62f, 0.73f, 0.83f, 0.91f, 0.965f, 1};
  std::vector<Points> rings;
  for (const float down : kRings) {
    Points& ring = rings.emplace_back();
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      const float azimuth = angleDelta(0, 360.f * spoke / kSpokes);
      // The sixth power keeps the cap nearly full until close to the hairline: 0.99 of the
      // thickness at 0.5, 0.82 at 0.83 and 0.44 at 0.965. The last ring aims half a millimetre
      // under the skin, so that no open edge shows.
      const float lift = down < 1 ? 0.001f + thickness * std::sqrt(1 - std::pow(down, 6.f)) : -0.0005f;
      ring.push_back(pointOn({azimuth, hairlineAt(std::abs(azimuth)) * down}, lift));
    }
  }
  const std::uint32_t first = mesh_.vertexCount();
  mesh_.paint(kWhite, kSheen).loft(rings, {.creaseDegrees = 180, .capEnd = false});
  mesh_.edit(
      [](Vertex& vertex) {
        // Flattening drops the height, so the noise changes round the head alone and its streaks
        // run from crown to hairline.
        const Vec3 around = directionOf(flattened(vertex.position - kSkullCenter));
        vertex.color = pack(grey(0.68f + 0.07f * smoothNoise(around * 9.f)));
      },
      first);
  return *this;
}

Hairdresser& Hairdresser::comb(const Comb& comb) {
  for (int lock = 0; lock < comb.count; ++lock) {
    // A single lock takes the first path; the division would otherwise be 0 / 0. Angles are
    // blended as plain numbers: a row from 125 to 235 goes round the back, whereas 125 to -125
    // would cross the face.
    const float share = comb.count > 1 ? lock / (comb.count - 1.f) : 0;
    Comb::Path path;
    for (std::size_t i = 0; i < path.size(); ++i) path[i] = lerp(comb.first[i], comb.last[i], share);
    path.back().y += random_.range(-2.5f, 2.5f) * (1 - comb.bluntness);
    addLock(comb, path);
  }
  return *this;
}

void Hairdresser::addLock(const Comb& comb, const Comb::Path& path) {
  const int steps = comb.hangs ? 18 : 10;
  const float loose = random_.range(0.88f, 1.14f);
  Points spine;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const ScalpPoint place = fromChart(through(toChart(path[0]), toChart(path[1]), toChart(path[2]), t));
    // The lock leaves the scalp at zero lift and rises steeply, to 0.87 of middleLift at a quarter
    // of its length, then eases to tipLift.
    const float rise = t < 0.5f ? comb.middleLift * std::sqrt(1 - square(1 - 2 * t))
                                : lerp(comb.middleLift, comb.tipLift, square(2 * t - 1));
    // One plus a sine stays between 0 and 2, so waves swing out from the head and not into it.
    const float swing = comb.wave * smoothStep(80, 115, place.y) * (1 + sinDegrees(5.f * place.y));
    spine.push_back(pointOn(place, rise * loose + swing, comb.hangs));
  }
  std::vector<Points> sections;
  const float thickness = std::min(0.0075f, comb.halfWidth);
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const float girth =
        lerp(0.45f, 1.f, smoothStep(0, 0.3f, t)) * lerp(1.f, comb.bluntness, square(fractionBetween(0.55f, 1, t)));
    const Vec2 radii(comb.halfWidth * girth, thickness * girth * lerp(0.25f, 1.f, smoothStep(0, 0.2f, t)));
    const Vec3 ahead = spine[std::min(step + 1, steps)] - spine[std::max(step - 1, 0)];
    Vec3 outward = spine[step] - kSkullCenter;
    // Below the skull's centre this direction would tip downward, almost along a hanging lock, and
    // leave the frame without a clear side to face.
    if (comb.hangs) outward.y = std::max(outward.y, 0.f);
    const Pose frame{spine[step], lookRotation(ahead, outward)};
    Points& section = sections.emplace_back();
    for (const Vec2& corner : ellipseOutline(radii, 6)) section.push_back(frame.at({corner, 0}));
  }
  const float shade = random_.range(0.78f, 0.9f);
  const std::uint32_t first = mesh_.vertexCount();
  mesh_.paint(kWhite, kSheen).loft(sections, {.creaseDegrees = 180});
  mesh_.edit(
      [&](Vertex& vertex) {
        const float exposed = dot(vertex.normal, directionOf(vertex.position - kSkullCenter));
        const float grown = smoothStep(0, 0.05f, distance(vertex.position, spine.front()));
        vertex.color = pack(grey(shade * lerp(0.72f, 1.f, smoothStep(-0.2f, 0.8f, exposed)) * lerp(0.88f, 1.f, grown)));
      },
      first);
}

void Hairdresser::addCurl(Vec3 center, float radius, Vec3 outward) {
  const float shade = random_.range(0.76f, 0.92f);
  const std::uint32_t first = mesh_.vertexCount();
  mesh_.paint(kWhite, {.gloss = 45})
      .sphere(center + random_.insideSphere() * (0.22f * radius), radius * random_.range(0.88f, 1.12f), 6);
  mesh_.edit(
      [&](Vertex& vertex) {
        // Reads the sphere's own normal, so it has to come before the normal is bent.
        vertex.color = pack(grey(shade * lerp(0.62f, 1.f, dot(vertex.normal, outward))));
        // Lit mostly as one soft mass, not as a heap of balls.
        vertex.normal = directionOf(vertex.normal + outward * 1.2f);
      },
      first);
}

Hairdresser& Hairdresser::curls(float height, float curlRadius, float lowest) {
  const int count = static_cast<int>(7 * square((kSkullRadii.y + height) / curlRadius));
  for (int index = 0; index < count; ++index) {
    const ScalpPoint place = spiralPoint(index, count);
    // The points cover a whole sphere and those past the limit are skipped, so `lowest` does not
    // change the spacing. Curls stop 3 degrees short of the hairline.
    const float down = place.y / std::min(hairlineAt(std::abs(place.x)) - 3, lowest);
    if (down > 1) continue;
    addCurl(pointOn(place, height * std::sqrt(1 - std::pow(down, 6.f))), curlRadius, directionAt(place));
  }
  return *this;
}

Hairdresser& Hairdresser::puff(ScalpPoint place, float radius) {
  constexpr float kCurlRadius = 0.0125f;
  const Vec3 center = pointOn(place, 0.7f * radius);
  // A puff of radius 0.066 gets 195 curls. The dark ball drawn first fills the gaps between them.
  const int count = static_cast<int>(7 * square(radius / kCurlRadius));
  mesh_.paint(grey(0.55f)).sphere(center, radius);
  for (int index = 0; index < count; ++index) {
    const Vec3 outward = directionAt(spiralPoint(index, count));
    addCurl(center + outward * radius, kCurlRadius, outward);
  }
  return *this;
}

Hairdresser& Hairdresser::bun(ScalpPoint place, float radius) {
  constexpr int kCoils = 9;
  const auto frame = mesh_.at({pointOn(place, 0.8f * radius), rotationBetween(kUp, directionAt(place))});
  for (int coil = 0; coil < kCoils; ++coil) {
    const auto twisted =
        mesh_.at(euler(0, 360.f * coil / kCoils, 0) * kForward * (0.46f * radius), {0, 360.f * coil / kCoils, 28});
    mesh_.paint(grey(random_.range(0.76f, 0.9f)), kSheen).ellipsoid({}, Vec3(0.42f, 0.86f, 0.58f) * radius, 10);
  }
  return *this;
}

Hairdresser& Hairdresser::tail(ScalpPoint place, float length, float radius) {
  constexpr int kStrands = 7;
  constexpr int kSteps = 12;
  const Vec3 root = pointOn(place, 0.004f);
  const Vec3 out = directionOf(flattened(directionAt(place)));
  mesh_.paint(grey(0.3f)).cylinder(root, root + directionAt(place) * 0.024f, 0.6f * radius);
  for (int strand = 0; strand < kStrands; ++strand) {
    const Vec3 spread =
        lookRotation(out - kUp) * Vec3(sinDegrees(360.f * strand / kStrands), cosDegrees(360.f * strand / kStrands), 0);
    const float drop = length * random_.range(0.85f, 1.05f);
    Points path;
    std::vector<float> radii;
    for (int step = 0; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      const float fullness = std::sin(kPi * std::pow(0.04f + 0.95f * t, 0.75f));
      // The 0.05 rise is taken back by the last term, so at t = 1 a strand ends very nearly `drop`
      // below the root. Only the root is fitted to the head; the strands are not tested against
      // it.
      const Vec3 middle = root + out * (0.07f * (1 - std::exp(-7 * t))) +
                          kUp * (0.05f * (1 - std::exp(-9 * t)) - (drop + 0.05f) * std::pow(t, 1.4f));
      path.push_back(middle + spread * (0.6f * radius * fullness));
      radii.push_back(0.55f * radius * fullness);
    }
    mesh_.paint(grey(random_.range(0.74f, 0.9f)), kSheen).tube(path, radii, 10);
  }
  return *this;
}

}  // namespace lumbreck
