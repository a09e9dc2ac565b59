// The builder's curved shapes, which are all lofts.
#include <algorithm>
#include <bit>

#include "content/modelling/mesh_builder.h"

namespace lumbreck {
namespace {

/// Turns a grid of points into faces, sharing vertices wherever both normal and paint agree.
class Skin {
 public:
  // Keeps references to the sections and options, so both must outlive the skin. The 1e-4 taken
  // off the cosine lets faces that are level but for rounding blend even at a crease of 0 degrees.
  Skin(MeshBuilder& mesh, const std::vector<Points>& sections, const LoftOptions& options)
      : mesh_(mesh),
        sections_(sections),
        options_(options),
        rows_(static_cast<int>(sections.size()) - 1),
        points_(static_cast<int>(sections[0].size())),
        sides_(options.closed ? points_ : points_ - 1),
        creaseCosine_(cosDegrees(options.creaseDegrees) - 1e-4f),
        corners_(sections.size() * points_) {
    findNormals();
  }

  void addFaces() {
    const MeshBuilder::Scope keepsPaint = mesh_.scope();
    for (int row = 0; row < rows_; ++row) {
      for (int side = 0; side < sides_; ++side) addFace(row, side);
    }
  }

  void addCaps() {
    // In ring order the start cap faces the same way as the sides and the end cap the opposite
    // way, hence the opposite flags.
    if (options_.capStart) addCap(sections_.front(), inward_);
    if (options_.capEnd) addCap(sections_.back(), !inward_);
  }

 private:
  /// The vertex last made at a point of the grid.
  struct Corner {
    std::uint32_t vertex = 0;
    // Zero until a vertex has been made here.
    Vec3 normal;
    Paint paint;
  };

  Vec3 point(int row, int side) const { return sections_[row][side % points_]; }

  void findNormals() {
    // The mean of all grid points, from which the volumes below are measured. corners_ already has
    // its full size here, one entry for each point.
    Vec3 center;
    for (const Points& section : sections_) {
      for (const Vec3& p : section) center += p / static_cast<float>(corners_.size());
    }
    float volume = 0;
    for (int row = 0; row < rows_; ++row) {
      for (int side = 0; side < sides_; ++side) {
        // The cross product of the diagonals is twice the quad's area, along its normal, and still
        // holds when one edge has shrunk to a point.
        const Vec3 area =
            cross(point(row + 1, side + 1) - point(row, side), point(row, side + 1) - point(row + 1, side));
        volume += dot(area, point(row, side) - center);
        // A face without area gets a zero normal rather than none, so that row * sides_ + side
        // still finds the right entry.
        normals_.push_back(lengthSquared(area) > 1e-20f ? normalize(area) : Vec3());
      }
    }
    // A negative total means that the faces look inward. A unit square that runs from +x to +y,
    // lofted from z = 0 to 1, gives -4 from its sides and -1 from each cap, so -6 in all, and its
    // faces are turned. An open skin encloses nothing, so there the order of its points alone
    // decides which side shows.
    inward_ =
        options_.closed && volume + capVolume(sections_.front(), center) - capVolume(sections_.back(), center) < 0;
  }

  // Fans out from the first point. The result is six times a volume, the same scale as the side
  // terms, so the two can be added up.
  static float capVolume(const Points& ring, Vec3 center) {
    Vec3 area;
    for (std::size_t i = 2; i < ring.size(); ++i) area += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return dot(area, ring[0] - center);
  }

  // Adds up the normals of the up to four faces round a point that lie within the crease angle of
  // the given face. They are unit normals, so a large face counts no more than a small one. On a
  // closed ring the side before 0 is the last one; rows never wrap. The sum is not brought back to
  // unit length here.
  Vec3 normalAt(int row, int side, Vec3 faceNormal) const {
    Vec3 sum;
    for (int r = std::max(row - 1, 0); r <= std::min(row, rows_ - 1); ++r) {
      for (int s = side - 1; s <= side; ++s) {
        if (!options_.closed && (s < 0 || s >= sides_)) continue;
        const Vec3 neighbour = normals_[r * sides_ + (s + sides_) % sides_];
        if (dot(neighbour, faceNormal) >= creaseCosine_) sum += neighbour;
      }
    }
    return inward_ ? -sum : sum;
  }

  std::uint32_t vertexAt(int row, int side, Vec3 faceNormal) {
    side %= points_;
    const Vec3 normal = normalAt(row, side, faceNormal);
    const Paint& paint = mesh_.currentPaint();
    Corner& corner = corners_[row * points_ + side];
    // The cast compares the whole finish as one word, and compiles only while Finish is exactly 32
    // bits wide.
    const bool samePaint = corner.paint.color == paint.color && std::bit_cast<std::uint32_t>(corner.paint.finish) ==
                                                                    std::bit_cast<std::uint32_t>(paint.finish);
    // Comparing normals exactly works because faces that blend the same neighbours add them up in
    // the same order. Only the latest vertex is remembered, so a sharp edge or a change of paint
    // replaces it.
    if (corner.normal == Vec3() || corner.normal != normal || !samePaint) {
      const Vec2 uv(static_cast<float>(side) / sides_, static_cast<float>(row) / rows_);
      corner = {mesh_.addVertex(point(row, side), normal, uv), normal, paint};
    }
    return corner.vertex;
  }

  void addFace(int row, int side) {
    const Vec3 normal = normals_[row * sides_ + side];
    if (normal == Vec3()) return;
    // Must come before the vertices, as vertexAt reads the current paint.
    if (options_.paintOf) mesh_.paint(options_.paintOf(row, side));
    const std::uint32_t a = vertexAt(row, side, normal);
    const std::uint32_t b = vertexAt(row + 1, side, normal);
    const std::uint32_t c = vertexAt(row + 1, side + 1, normal);
    const std::uint32_t d = vertexAt(row, side + 1, normal);
    // Where the next ring has shrunk to a point, as at the tip of a cone, b and c coincide and
    // only the second triangle is made. Swapping the last two corners turns a triangle round.
    if (point(row + 1, side) != point(row + 1, side + 1)) mesh_.addTriangle(a, inward_ ? c : b, inward_ ? b : c);
    if (point(row, side) != point(row, side + 1)) mesh_.addTriangle(a, inward_ ? d : c, inward_ ? c : d);
  }

  void addCap(Points ring, bool reversed) {
    // The ring is a copy, so reversing it leaves the caller's sections alone.
    if (reversed) std::reverse(ring.begin(), ring.end());
    mesh_.polygon(ring);
  }

  MeshBuilder& mesh_;
  const std::vector<Points>& sections_;
  const LoftOptions& options_;
  // Rows and sides count faces, points count grid points: a ring of 8 points has 8 sides when
  // closed and 7 when open. Members are initialised in this order, and sides_ and corners_ need
  // points_ first.
  int rows_;
  int points_;
  int sides_;
  float creaseCosine_;
  /// The rings run so that the faces, as first made, look inward.
  bool inward_ = false;
  std::vector<Vec3> normals_;
  std::vector<Corner> corners_;
};

// Adds the directions of the two segments that meet at a point, so a long one weighs no more than
// a short one: a path that turns from +x to +z gets a tangent at 45 degrees. Each end has only one
// segment to go by.
Vec3 tangentAt(const Points& path, std::size_t i) {
  const Vec3 before = i > 0 ? directionOf(path[i] - path[i - 1]) : Vec3();
  const Vec3 after = i + 1 < path.size() ? directionOf(path[i + 1] - path[i]) : Vec3();
  return directionOf(before + after);
}

/// Rings about a path, each turned as little as it can be from the one before, so that the tube does not twist.
std::vector<Points> ringsAlong(const Points& path, const std::vector<float>& radii, int sides) {
  const Outline circle = ellipseOutline(Vec2(1), sides);
  std::vector<Points> rings(path.size());
  Vec3 right;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 tangent = tangentAt(path, i);
    // Crossing kUp with a nearly vertical tangent would leave almost nothing to take a direction
    // from, so kForward stands in.
    if (i == 0) right = cross(std::abs(tangent.y) < 0.99f ? kUp : kForward, tangent);
    // Later rings start from the previous ring's `right` and only lose the part that lies along
    // the new tangent.
    right = directionOf(right - tangent * dot(right, tangent));
    const Vec3 up = cross(tangent, right);
    for (const Vec2& p : circle) rings[i].push_back(path[i] + (right * p.x + up * p.y) * radii[i]);
  }
  return rings;
}

// The cosine of 179 degrees is about -0.9998, so only faces that are almost back to back keep an
// edge between them.
constexpr float kAllSmooth = 179;

}  // namespace

Points sectionAt(const Outline& outline, Vec3 center, Vec2 scale) {
  Points section;
  section.reserve(outline.size());
  for (const Vec2& p : outline) section.push_back(center + Vec3(p * scale, 0));
  return section;
}

// The outline's y becomes z: (2, 1) at scale 1 about the origin lands at (2, 0, 1).
Points layerAt(const Outline& outline, Vec3 center, Vec2 scale) {
  Points layer;
  layer.reserve(outline.size());
  for (const Vec2& p : outline) layer.push_back(center + Vec3(p.x * scale.x, 0, p.y * scale.y));
  return layer;
}

// Fewer than two sections or two points add nothing. Every section needs as many points as the
// first, whose size sets the grid. A closed shape may have its rings run either way round, since
// Skin turns the faces outward.
MeshBuilder& MeshBuilder::loft(const std::vector<Points>& sections, const LoftOptions& options) {
  if (sections.size() < 2 || sections[0].size() < 2) return *this;
  Skin skin(*this, sections, options);
  skin.addFaces();
  if (options.closed) skin.addCaps();
  return *this;
}

MeshBuilder& MeshBuilder::sweep(const Outline& profile, const Points& path, const LoftOptions& options) {
  std::vector<Points> sections(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 tangent = tangentAt(path, i);
    // Worked out afresh at each point, not carried along as in ringsAlong, so the profile stays
    // level through bends: on a path toward +z its x remains +x and its y points up.
    const Vec3 right = directionOf(cross(std::abs(tangent.y) < 0.999f ? kUp : kForward, tangent));
    const Vec3 up = cross(tangent, right);
    for (const Vec2& p : profile) sections[i].push_back(path[i] + right * p.x + up * p.y);
  }
  return loft(sections, options);
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return cone(from, to, radius, radius, sides);
}

// A radius of 0 draws that end to a point, where each side becomes a single triangle.
MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return tube({from, to}, {fromRadius, toRadius}, sides);
}

MeshBuilder& MeshBuilder::rod(Vec3 from, Vec3 to, float radius, int sides) {
  return loft(ringsAlong({from, to}, {radius, radius}, sides),
              {.creaseDegrees = kAllSmooth, .capStart = false, .capEnd = false});
}

MeshBuilder& MeshBuilder::tube(const Points& path, float radius, int sides) {
  return tube(path, std::vector<float>(path.size(), radius), sides);
}

// Needs a radius for each point of the path.
MeshBuilder& MeshBuilder::tube(const Points& path, const std::vector<float>& radii, int sides) {
  return loft(ringsAlong(path, radii, sides), {.creaseDegrees = kAllSmooth});
}

// With 12 sides there are 6 rows between 7 rings of 12 vertices, the first and last of them
// gathered at the poles. All radii must be nonzero, because the normals divide by them.
MeshBuilder& MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides) {
  const int rows = std::max((sides + 1) / 2, 2);
  const Outline circle = ellipseOutline(Vec2(1), sides);
  const std::uint32_t first = vertexCount();
  for (const Vec2& latitude : arcOutline({}, Vec2(1), -90, 90, rows)) {
    for (const Vec2& p : circle) {
      const Vec3 direction(p.x * latitude.x, latitude.y, p.y * latitude.x);
      // Dividing by the radii tilts the normal toward the flatter axis, as a stretched sphere
      // needs; the plain direction would only suit equal radii.
      addVertex(center + direction * radii, direction / radii);
    }
  }
  const auto vertex = [&](int row, int side) { return first + row * sides + side % sides; };
  for (int row = 0; row < rows; ++row) {
    for (int side = 0; side < sides; ++side) {
      // Rows at the poles get one triangle for each side, since the other would have two corners
      // on the pole.
      if (row + 1 < rows) addTriangle(vertex(row, side), vertex(row + 1, side), vertex(row + 1, side + 1));
      if (row > 0) addTriangle(vertex(row, side), vertex(row + 1, side + 1), vertex(row, side + 1));
    }
  }
  return *this;
}

// Each profile point gives a ring of radius x at height y. With 6 sides a crease of 30 rises to
// 360 / 6 + 5 = 65, enough to blend sides that turn by 60 degrees, but it also smooths profile
// corners below 65. With 24 sides, 20 would do, so 30 stays.
MeshBuilder& MeshBuilder::lathe(const Outline& profile, int sides, float creaseDegrees) {
  const Outline circle = ellipseOutline(Vec2(1), sides);
  std::vector<Points> rings;
  for (const Vec2& p : profile) rings.push_back(layerAt(circle, {0, p.y, 0}, Vec2(p.x)));
  // However few the sides, they stand for a round shape unless facets were asked for.
  if (creaseDegrees > 0) creaseDegrees = std::max(creaseDegrees, 360.f / sides + 5);
  return loft(rings, {.creaseDegrees = creaseDegrees});
}

MeshBuilder& MeshBuilder::extrudeX(const Outline& outline, float fromX, float toX, float creaseDegrees) {
  std::vector<Points> ends(2);
  for (const Vec2& p : outline) {
    // The outline's x runs along z here and its y stays upright.
    ends[0].emplace_back(fromX, p.y, p.x);
    ends[1].emplace_back(toX, p.y, p.x);
  }
  return loft(ends, {.creaseDegrees = creaseDegrees});
}

MeshBuilder& MeshBuilder::extrudeY(const Outline& outline, float fromY, float toY, float creaseDegrees) {
  return loft({layerAt(outline, {0, fromY, 0}), layerAt(outline, {0, toY, 0})}, {.creaseDegrees = creaseDegrees});
}

MeshBuilder& MeshBuilder::extrudeZ(const Outline& outline, float fromZ, float toZ, float creaseDegrees) {
  return loft({sectionAt(outline, {0, 0, fromZ}), sectionAt(outline, {0, 0, toZ})}, {.creaseDegrees = creaseDegrees});
}

}  // namespace lumbreck
