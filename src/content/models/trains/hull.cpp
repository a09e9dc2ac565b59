/*
 * Builds a car's shell from two profiles and lays flat shapes on it. The section gives the half
 * width at a height and the nose gives how far forward the tip lies; drawing takes a level ring at
 * the heights where a profile bends or a band of paint ends, and lofts the rings together. Decals
 * use the same curve the other way round, projecting the points of a 2D outline onto the shell and
 * lifting them off it. Section, nose and bands must therefore be filled in, from the bottom up,
 * before anything is drawn.
 */
#include "content/models/trains/hull.h"

#include <algorithm>

namespace lumbreck {
namespace {

// The lift of one layer. Without it a decal would lie in the shell's own surface and flicker.
constexpr float kDecalLift = 0.014f;
constexpr float kSameHeight = 0.004f;
constexpr float kWidestDecalColumn = 0.22f;

// The x of a curve that rises with y, held at its ends.
float across(const Outline& curve, float y) {
  // A curve of a single point gives the same x at any height, which is how a flat front is made.
  // With two, the skirt's section gives 1.255 at y 0.55, halfway from 1.15 to 1.36. An empty curve
  // has no point to return.
  const auto above = std::ranges::find_if(curve, [y](Vec2 point) { return point.y >= y; });
  if (above == curve.begin()) return above->x;
  if (above == curve.end()) return curve.back().x;
  return lerp(above[-1].x, above->x, fractionBetween(above[-1].y, above->y, y));
}

// One coordinate of the unit superellipse, given the other.
float superellipse(float other, float squareness) {
  // At a squareness of 2 this is a circle: 0.6 gives 0.8. The clamp makes anything past the edge
  // give 0, where the power of a negative number would give NaN.
  return std::pow(1 - std::pow(clamp01(std::abs(other)), squareness), 1 / squareness);
}

Rect extentOf(const Outline& shape) {
  Rect extent{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& point : shape) extent = {min(extent.min, point), max(extent.max, point)};
  return extent;
}

// From where to where a level line crosses a convex shape.
Vec2 spanAt(const Outline& shape, float y) {
  Vec2 span{kInfinity, -kInfinity};
  Vec2 from = shape.back();
  for (const Vec2& to : shape) {
    // The tolerance lets a row that rounding or merging has moved slightly off a corner still meet
    // the edges there. A line that misses the shape would leave the span infinite, so callers keep
    // y within the shape's extent.
    if (y >= std::min(from.y, to.y) - kSameHeight && y <= std::max(from.y, to.y) + kSameHeight) {
      const float x = lerp(from.x, to.x, fractionBetween(from.y, to.y, y));
      span = {std::min(span.x, x), std::max(span.y, x)};
    }
    from = to;
  }
  return span;
}

void sortHeights(std::vector<float>& heights) {
  std::ranges::sort(heights);
  // Needs the sorted order, as only neighbours are compared. 0.9 and 0.902 become one height,
  // which spares the mesh rows too thin to see.
  const auto repeats = std::ranges::unique(heights, [](float a, float b) { return b - a < kSameHeight; });
  heights.erase(repeats.begin(), repeats.end());
}

}  // namespace

float Hull::halfWidthAt(float y) const { return across(section, y); }

float Hull::tipAt(float y) const { return across(nose, y); }

Vec3 Hull::onFront(Vec2 point) const {
  // The bulge is 1 on the centre line, which puts the point at the tip, and 0 at the edge, a full
  // noseDepth behind it. With a squareness of 2 and a depth of 1, a point at 0.6 of the half width
  // lies 0.2 behind the tip.
  const float bulge = superellipse(point.x / halfWidthAt(point.y), squareness);
  return {point.x, point.y, tipAt(point.y) - noseDepth * (1 - bulge)};
}

Vec3 Hull::onSide(Vec2 point) const {
  // Zero at the shoulder and 1 at the tip. The clamp gives everything behind the shoulder the full
  // half width.
  const float intoNose = clamp01(1 - (tipAt(point.y) - point.x) / noseDepth);
  return {halfWidthAt(point.y) * superellipse(intoNose, squareness), point.y, point.x};
}

std::vector<float> Hull::sliceHeights() const {
  std::vector<float> heights;
  for (const Vec2& point : section) heights.push_back(point.y);
  for (const Vec2& point : nose) heights.push_back(point.y);
  for (const Band& band : bands) heights.push_back(band.top);
  // Clamping lets callers give loose ends: in the steam engine's cab a band top of 9 becomes the
  // roof's 4.14 and a nose point at 0 becomes the floor's 1.3. The duplicates this makes are
  // merged next.
  for (float& y : heights) y = std::clamp(y, section.front().y, top());
  sortHeights(heights);
  return heights;
}

Points Hull::slice(float y, int faces) const {
  const float halfWidth = halfWidthAt(y);
  const float shoulder = tipAt(y) - noseDepth;
  // A point just behind each shoulder keeps the nose's shading from spreading down the whole side.
  const float flank = shoulder - 0.2f;
  Points ring{{halfWidth, y, rear}, {halfWidth, y, flank}};
  for (int step = 0; step <= faces; ++step) {
    const float angle = kPi * static_cast<float>(step) / static_cast<float>(faces);
    // Raising sine and cosine to 2 / squareness puts the points on the same superellipse the
    // decals are projected by. The sign is put back afterwards because the power needs a positive
    // base. The sine is made positive outside, as rounding can leave it just below zero at the
    // last step.
    const auto bent = [this](float unit) { return std::copysign(std::pow(std::abs(unit), 2 / squareness), unit); };
    ring.emplace_back(halfWidth * bent(std::cos(angle)), y, shoulder + noseDepth * bent(std::abs(std::sin(angle))));
  }
  ring.insert(ring.end(), {{-halfWidth, y, flank}, {-halfWidth, y, rear}});
  return ring;
}

void Hull::draw(MeshBuilder& mesh) const {
  const std::vector<float> heights = sliceHeights();
  std::vector<Points> slices;
  slices.reserve(heights.size());
  for (const float y : heights) slices.push_back(slice(y, noseFaces));
  const auto paintOf = [&](int index, int) {
    // The middle is tested because the heights themselves lie on the bands' tops. Between 1.62 and
    // 1.69 it is 1.655, which picks the band ending at 1.69. The search stops short of the last
    // band, so that one takes whatever is left above.
    const float middle = (heights[index] + heights[index + 1]) / 2;
    return std::find_if(bands.begin(), bands.end() - 1, [&](const Band& band) { return band.top > middle; })->paint;
  };
  mesh.paint(bands.back().paint).loft(slices, {.creaseDegrees = 50, .capStart = false, .paintOf = paintOf});
}

void Hull::drawCoarse(MeshBuilder& mesh) const {
  std::vector<Points> slices;
  // The shares crowd toward the top, where a section draws in to the roof. Two faces leave one
  // point at the tip of the nose.
  for (const float share : {0.f, 0.35f, 0.8f, 0.97f}) {
    slices.push_back(slice(lerp(section.front().y, top(), share), 2));
  }
  mesh.loft(slices);
}

void Hull::decalOnFront(MeshBuilder& mesh, const Outline& shape, int layer) const {
  // Rounds up to keep columns within the widest allowed: a shape 1 wide gets 1 + 4 = 5 columns of
  // 0.2.
  const int columns = 1 + static_cast<int>(extentOf(shape).size().x / kWidestDecalColumn);
  decal(mesh, shape, &Hull::onFront, columns, layer);
}

void Hull::decalOnSides(MeshBuilder& mesh, const Outline& shape, int layer) const {
  const Rect extent = extentOf(shape);
  // Behind the shoulder the side is straight along z, so one column fits it exactly; past it the
  // decal has to bend.
  const bool reachesNose = extent.max.x > std::min(tipAt(extent.min.y), tipAt(extent.max.y)) - noseDepth;
  mesh.mirrored([&] { decal(mesh, shape, &Hull::onSide, reachesNose ? 5 : 1, layer); });
}

// Rows at the shape's corners and at the shell's own bends, so that the decal never cuts into the shell.
void Hull::decal(MeshBuilder& mesh, const Outline& shape, Projection project, int columns, int layer) const {
  const Rect extent = extentOf(shape);
  std::vector<float> rows;
  for (const Outline* outline : {&shape, &section, &nose}) {
    // Bends above or below the shape are clamped to its edge, where sortHeights merges them away.
    for (const Vec2& point : *outline) rows.push_back(std::clamp(point.y, extent.min.y, extent.max.y));
  }
  sortHeights(rows);

  const bool facesForward = project == &Hull::onFront;
  const std::uint32_t first = mesh.vertexCount();
  for (const float y : rows) {
    const Vec2 span = spanAt(shape, y);
    for (int column = 0; column <= columns; ++column) {
      // Columns run to the viewer's right, which from in front of the train is toward −x.
      const float share = static_cast<float>(column) / static_cast<float>(columns);
      const Vec2 point{lerp(span.x, span.y, facesForward ? 1 - share : share), y};
      const auto slope = [&](Vec2 step) { return (this->*project)(point + step) - (this->*project)(point - step); };
      // The slopes are differences across the point. The sideways step is reversed on the front so
      // that the cross product points out of the shell in both projections, toward +z or +x.
      const Vec3 normal = directionOf(cross(slope({0, 0.1f}), slope({facesForward ? -0.02f : 0.02f, 0})));
      mesh.addVertex((this->*project)(point) + normal * (kDecalLift * static_cast<float>(layer)), normal);
    }
  }
  const std::uint32_t stride = columns + 1;
  for (std::uint32_t corner = first; corner + stride < mesh.vertexCount(); ++corner) {
    // The last corner of a row has no neighbour to its right and starts no quad. With one column
    // the stride is 2, and every second corner is skipped.
    if ((corner - first) % stride == stride - 1) continue;
    mesh.addTriangle(corner, corner + stride, corner + stride + 1);
    mesh.addTriangle(corner, corner + stride + 1, corner + 1);
  }
}

}  // namespace lumbreck
