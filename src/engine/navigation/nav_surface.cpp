/*
 * Bakes triangles into a Detour navigation mesh and finds routes on it. Baking is a chain of
 * Recast stages, each fed by the one before: a voxel field, the open space shrunk by the agent's
 * radius, regions, outlines and polygons, which are then packed into data for the mesh. A route
 * snaps both ends to the surface, finds a corridor of polygons and draws the straightest path
 * through it. Navigation holds the surfaces of the current run and asks them in the order in which
 * they were added.
 */
#include "engine/navigation/nav_surface.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"
#include "engine/render/mesh.h"

namespace lumbreck {
namespace {

constexpr float kCellHeight = 0.05f;
// In cells.
constexpr int kSmallestRegion = 8;
constexpr int kMergedRegion = 400;
constexpr float kOutlineError = 1.3f;

constexpr unsigned short kWalkableFlag = 1;
constexpr int kSearchNodes = 1024;
// Limits both the polygons in a corridor and the corners of the path through it.
constexpr int kLongestRoute = 256;
/// How far from the surface a route's ends may lie.
constexpr Vec3 kReach{4, 4, 4};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

PerRun<std::vector<std::shared_ptr<const NavSurface>>> surfaces;

// Rounds up, so a radius of 1.1 in cells of 0.5 takes 3 cells.
int cellsOf(float length, float cell) { return static_cast<int>(std::ceil(length / cell)); }

bool rasterise(rcContext& context, const MeshData& ground, const NavBakeSettings& settings, rcHeightfield& field) {
  Bounds bounds;
  std::vector<Vec3> positions;
  // Recast reads positions as packed floats, three to a point, so they are copied out of the
  // larger vertices.
  for (const Vertex& vertex : ground.vertices) bounds.include(positions.emplace_back(vertex.position));
  // The margins below and above give even perfectly flat ground a box with some height.
  bounds.min.y -= kCellHeight;
  bounds.max.y += settings.agentHeight;
  if (!rcCreateHeightfield(&context, field, cellsOf(bounds.size().x, settings.cellSize),
                           cellsOf(bounds.size().z, settings.cellSize), &bounds.min.x, &bounds.max.x, settings.cellSize,
                           kCellHeight)) {
    return false;
  }
  const std::vector<int> indices(ground.indices.begin(), ground.indices.end());
  const int vertices = static_cast<int>(positions.size());
  const int triangles = static_cast<int>(indices.size() / 3);
  // Starts as zeros, Recast's unwalkable area; the next call marks only the triangles that are not
  // too steep.
  std::vector<unsigned char> areas(triangles);
  rcMarkWalkableTriangles(&context, settings.steepestDegrees, &positions.front().x, vertices, indices.data(), triangles,
                          areas.data());
  return rcRasterizeTriangles(&context, &positions.front().x, vertices, indices.data(), areas.data(), triangles, field);
}

bool tracePolygons(const MeshData& ground, const NavBakeSettings& settings, rcPolyMesh& polygons) {
  rcContext context(false);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  // The chain stops at the first stage that fails. Eroding has to come before the regions are
  // built, or routes could touch the edges. Radius is counted in horizontal cells, height and step
  // in vertical ones.
  return rasterise(context, ground, settings, *field) &&
         rcBuildCompactHeightfield(&context, cellsOf(settings.agentHeight, kCellHeight),
                                   cellsOf(settings.highestStep, kCellHeight), *field, *open) &&
         rcErodeWalkableArea(&context, cellsOf(settings.agentRadius, settings.cellSize), *open) &&
         rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, kSmallestRegion, kMergedRegion) &&
         rcBuildContours(&context, *open, kOutlineError, 0, *outlines) &&
         rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

// The result points into the arrays of `polygons`, which must therefore outlive it. Fields not set
// here stay zero: no detail mesh and no off-mesh connections.
dtNavMeshCreateParams describe(const rcPolyMesh& polygons, const NavBakeSettings& settings) {
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.highestStep;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  return params;
}

}  // namespace

// The query keeps a pointer to the mesh, so both live together in one heap block that does not
// move with its owner. Searches use the query's own node pool, so two threads must not ask one
// surface for routes at once.
struct NavSurface::Detour {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;

  /// Moves `point` onto the surface; 0 when it is out of reach.
  dtPolyRef snap(Vec3& point) const {
    dtPolyRef polygon = 0;
    Vec3 nearest;
    query.findNearestPoly(&point.x, &kReach.x, &filter, &polygon, &nearest.x);
    // Overwritten even when nothing was found, so callers must test the result before they use the
    // point.
    point = nearest;
    return polygon;
  }
};

NavSurface::NavSurface() : detour_(std::make_unique<Detour>()) {}

// Defined here because the unique pointer needs the complete Detour type to delete it.
NavSurface::~NavSurface() = default;

std::shared_ptr<NavSurface> NavSurface::bake(const MeshData& ground, const NavBakeSettings& settings) {
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  if (ground.indices.empty() || !tracePolygons(ground, settings, *polygons)) return nullptr;
  // Recast leaves the flags at zero, and Detour's filter passes over a polygon that has none.
  std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);

  dtNavMeshCreateParams params = describe(*polygons, settings);
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<NavSurface> surface(new NavSurface);
  Detour& detour = *surface->detour_;
  if (dtStatusFailed(detour.mesh.init(data, size, DT_TILE_FREE_DATA))) {
    // The flag makes the mesh free the data in the end, but after a failed init it has not taken
    // it over.
    dtFree(data);
    return nullptr;
  }
  return dtStatusSucceed(detour.query.init(&detour.mesh, kSearchNodes)) ? surface : nullptr;
}

std::vector<Vec3> NavSurface::route(Vec3 from, Vec3 to) const {
  const dtPolyRef first = detour_->snap(from);
  const dtPolyRef last = detour_->snap(to);
  if (first == 0 || last == 0) return {};

  std::array<dtPolyRef, kLongestRoute> corridor{};
  int polygons = 0;
  // When `last` cannot be reached, Detour gives the corridor to the polygon it found nearest to
  // it, and the straight path then ends within that polygon.
  detour_->query.findPath(first, last, &from.x, &to.x, &detour_->filter, corridor.data(), &polygons, kLongestRoute);
  std::vector<Vec3> corners(kLongestRoute);
  int count = 0;
  // Asking for all crossings adds a point at each polygon edge on the way, so the path follows
  // slopes instead of cutting through them.
  detour_->query.findStraightPath(&from.x, &to.x, corridor.data(), polygons, &corners.front().x, nullptr, nullptr,
                                  &count, kLongestRoute, DT_STRAIGHTPATH_ALL_CROSSINGS);
  corners.resize(count);
  // Baking rounds every height up to the next cell.
  for (Vec3& corner : corners) corner.y -= kCellHeight;
  return corners;
}

void Navigation::add(std::shared_ptr<const NavSurface> surface) { surfaces->push_back(std::move(surface)); }

// Compares pointers and removes every entry for that surface; one that is not listed changes
// nothing.
void Navigation::remove(const std::shared_ptr<const NavSurface>& surface) { std::erase(*surfaces, surface); }

void Navigation::removeAll() { surfaces->clear(); }

// Where surfaces overlap, the one added first wins, even if its route only comes near `to`.
std::vector<Vec3> Navigation::route(Vec3 from, Vec3 to) {
  for (const auto& surface : *surfaces) {
    std::vector<Vec3> corners = surface->route(from, to);
    if (!corners.empty()) return corners;
  }
  return {};
}

}  // namespace lumbreck
