/*
 * Turns a site's tiles of heights into painted scene objects, and lays its water. The stains are
 * sorted by coat, then each tile's look is worked out in parallel: a texture of natural colours
 * with the stains over them, and meshes that grow coarser with distance. The scene objects are
 * made afterwards, one by one, from those looks. The test for tiles hidden by the sea uses the
 * same helpers that lay the sea's squares, so a tile is left undrawn only where water covers it.
 * Water is built separately, as a single mesh of sea squares and river ribbons.
 */
#include "content/scenery/site/ground.h"

#include "content/modelling/mesh_builder.h"
#include "content/scenery/site/earthworks.h"
#include "content/scenery/site/ground_mesh.h"
#include "content/scenery/site/site.h"
#include "engine/core/jobs.h"
#include "engine/core/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/terrain.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// How wrong the ground may be, in metres, from each distance on.
struct GroundDetail {
  float fromDistance;
  // The mesher splits a triangle whose error is greater than this, so a larger value gives fewer
  // triangles.
  float tolerance;
};
// Must stay in order of distance: the meshes are handed to the renderer in this order, and the
// first one a tile uses becomes its nearest.
constexpr GroundDetail kDetails[] = {{0, 0.13f}, {70, 0.4f}, {200, 1.1f}, {380, 2.6f},
                                     {650, 6},   {1050, 15}, {2600, 40}};
/// Tiles up to this size are near enough to the line to be driven or walked on.
constexpr float kSolidTileSize = 128;
/// The sea is laid in squares of this side, centred on a grid from the corner of the relief.
constexpr float kSeaSquare = 160;

// What one parallel job hands back for the scene. Both members stay empty for a tile that the sea
// hides.
struct TileLook {
  std::vector<Lod> meshes;
  std::shared_ptr<Texture> colors;
};

/// Its alpha is how fit the ground is for fields and paving.
Color naturalColor(const Site& site, Vec2 point, float height, float slope) {
  // Each layer is blended over the ones before it, so rock shows on a steep summit, and the shore
  // covers them all near the water.
  const Palette& palette = site.layout.palette;
  const std::uint32_t seed = site.layout.plan.seed;
  const float broad = smoothNoise(point / 60.f, seed + 11);
  const float fine = smoothNoise(point / 7.f, seed + 12);
  Color color = lerp(palette.ground[0], palette.ground[1], 0.5f + 0.5f * broad + 0.25f * fine);
  // Height above the line as a share of the mountains' height, shifted a little by noise so that
  // the borders are ragged. With mountains of 200, ground 50 above the line gives 0.25, which is
  // wholly upland.
  const float altitude = (height - site.relief.lineHeightAt(point)) / palette.mountainHeight + 0.06f * broad;
  color = lerp(color, palette.upland, smoothStep(0.08f, 0.25f, altitude));
  color = lerp(color, palette.summit, smoothStep(0.5f, 0.7f, altitude));
  // The noise varies with height alone, which gives the rock level bands.
  const float strata = 1 + 0.1f * smoothNoise(Vec2(height / 5, 0), seed);
  color = lerp(color, palette.rock.shaded(strata), smoothStep(0.75f, 1.05f, slope + 0.2f * fine));
  const float aboveWater = height - site.waterLevelAt(atHeight(point));
  const Color shore = site.relief.sea() ? palette.rock : palette.soil.shaded(1.2f);
  color = lerp(color, shore, smoothStep(site.relief.sea() ? 3.2f : 1.f, 0.4f, aboveWater));
  const float steepest = palette.isUrban() ? kSteepestField / 2 : kSteepestField;
  // Fitness falls from full to none as the slope goes from 0.8 to 1.2 of the steepest, and as the
  // ground drops from 2.6 to 1.3 above the water. The product lets either one rule a place out.
  return color.withAlpha(smoothStep(steepest * 1.2f, steepest * 0.8f, slope) * smoothStep(1.3f, 2.6f, aboveWater));
}

// Takes the height differences across `step` on both sides of the point. Ground that rises 1 per
// metre in x, with a step of 2, gives (−4, 4, 0) before it is normalized. Heights come from the
// site and not the tile, so a point on the tile's edge still has a neighbour beyond it.
Vec3 groundNormal(const Site& site, Vec2 point, float step) {
  const auto height = [&](float x, float z) { return site.heightAt(atHeight(point + Vec2(x, z))); };
  return normalize(Vec3(height(-step, 0) - height(step, 0), 2 * step, height(0, -step) - height(0, step)));
}

/// Two pixels to a cell. The outer pixels lie on the tile's edges, so that neighbours meet without a seam.
std::shared_ptr<Texture> paintTile(const Site& site, const Grid<float>& tile, const std::vector<Stain>& stains) {
  const Rect area = tile.area();
  Grid<Color> natural(area, tile.spacing());
  natural.forEach([&](Color& color, Vec2 point) {
    const Vec3 normal = groundNormal(site, point, tile.spacing());
    // Sideways length over upward length is the rise per metre: 0 on the flat, 1 at 45 degrees.
    color = naturalColor(site, point, tile.sample(point), length(onMap(normal)) / normal.y);
  });
  // A tile of 64 cells has 65 points a side and gets 129 pixels. The costly natural colours are
  // worked out at the tile's own points only, and blended for the pixels in between.
  Grid<Color> colors(area, tile.spacing() / 2);
  colors.forEach([&](Color& color, Vec2 point) { color = natural.sample(point); });
  for (const Stain& stain : stains) {
    // Adding both half sizes covers the patch however it is turned, so no stain that touches the
    // tile is skipped. One reach serves both axes because tiles are square.
    const float reach =
        area.size().x / 2 + stain.patch.halfSize.x + stain.patch.halfSize.y + stain.patch.radius + stain.feather;
    const Vec2 apart = abs(stain.patch.center - area.center());
    if (apart.x < reach && apart.y < reach) stain.applyTo(colors, natural);
  }
  return groundTexture(colors);
}

/// Whether a triangle is part of the cliff that would close a tunnel's mouth; the portal hides the gap.
bool closesTunnel(const Layout& layout, Vec3 a, Vec3 b, Vec3 c) {
  // A triangle with less height in it than half the cover is not cliff, and needs no search
  // through the tunnels.
  const float low = std::min({a.y, b.y, c.y});
  if (std::max({a.y, b.y, c.y}) - low < kTunnelCover / 2) return false;
  const Vec3 middle = (a + b + c) / 3.f;
  return std::any_of(layout.tunnels.begin(), layout.tunnels.end(), [&](const Passage& tunnel) {
    // Ground on top of the hill stays, since its lowest corner is not below half the cover above
    // the tunnel.
    return tunnel.holds(middle, 6) && low < tunnel.course.nearest(middle).height + kTunnelCover / 2;
  });
}

glm::ivec2 seaSquares(const Relief& relief) { return glm::ivec2(ceil(relief.area().size() / kSeaSquare)); }

// The grid points are the middles, so the first square reaches half a side beyond the corner of
// the relief.
Vec2 seaSquareMiddle(const Relief& relief, glm::ivec2 square) { return relief.area().min + Vec2(square) * kSeaSquare; }

/// The squares near enough to the sea are laid.
bool laysSeaSquare(const Relief& relief, glm::ivec2 square) {
  return relief.seaward(seaSquareMiddle(relief, square)) > -kSeaSquare;
}

/// Whether the sea hides all of a tile: the tile lies below its surface, and the squares that it is laid in cover it.
bool isUnderSea(const Relief& relief, const Grid<float>& tile) {
  const std::optional<Relief::Sea>& sea = relief.sea();
  if (!sea || *std::ranges::max_element(tile.values()) >= sea->level) return false;
  // The squares that overlap the tile.
  const Vec2 low = (tile.area().min - relief.area().min) / kSeaSquare - 0.5f;
  const Vec2 high = (tile.area().max - relief.area().min) / kSeaSquare + 0.5f;
  // The whole numbers strictly between `low` and `high`, so squares that only touch the tile are
  // left out. A tile from 240 to 400 gives 1 and 3, and so just square 2, which covers exactly
  // that stretch.
  const glm::ivec2 first = glm::ivec2(floor(low)) + 1;
  const glm::ivec2 last = glm::ivec2(ceil(high)) - 1;
  const glm::ivec2 squares = seaSquares(relief);
  // No squares are laid outside the grid, so a tile that reaches past them is not fully covered.
  if (first.x < 0 || first.y < 0 || last.x >= squares.x || last.y >= squares.y) return false;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      if (!laysSeaSquare(relief, {column, row})) return false;
    }
  }
  return true;
}

/// None for a tile that nothing shows.
TileLook lookOf(const Site& site, const Grid<float>& tile, const std::vector<Stain>& stains) {
  TileLook look;
  if (isUnderSea(site.relief, tile)) return look;
  // Painted before the meshes, which need its width: an inset of half a pixel puts the tile's edge
  // on the middle of the outer pixels.
  look.colors = paintTile(site, tile, stains);
  const GroundMesher mesher(tile);
  // With a spacing of 4 the limit is 16 / 70, about 0.23, so the meshes start at the tolerance of
  // 0.4.
  for (const GroundDetail& detail : kDetails) {
    // A coarse tile is far from the line, and has no use for the finest meshes.
    if (detail.tolerance < tile.spacing() * tile.spacing() / 70) continue;
    look.meshes.push_back(
        {detail.fromDistance, mesher.build(
                                  detail.tolerance, 0.5f / look.colors->width(),
                                  [&](Vec2 point) { return groundNormal(site, point, tile.spacing()); },
                                  [&](Vec3 a, Vec3 b, Vec3 c) { return closesTunnel(site.layout, a, b, c); })});
  }
  return look;
}

void addTile(SceneObject& ground, const Grid<float>& tile, const TileLook& look,
             const std::shared_ptr<Material>& material) {
  // A tile this small gets its collider even when the sea hides it and there is nothing to draw.
  const bool isSolid = tile.area().size().x <= kSolidTileSize;
  if (look.meshes.empty() && !isSolid) return;
  SceneObject& object = ground.addChild("Tile");
  if (!look.meshes.empty()) {
    // The first mesh serves from up close whatever its own distance says; only the later ones are
    // switched to by distance.
    auto& renderer = object.add<MeshRenderer>(look.meshes.front().mesh, material);
    renderer.lods.assign(look.meshes.begin() + 1, look.meshes.end());
    renderer.properties.setTexture("_MainTex", look.colors);
    renderer.castsShadows = false;
    renderer.sortingOrder = Renderer::kGroundOrder;
  }
  if (!isSolid) return;
  // Collisions use all the tile's heights and none of the simplified meshes.
  const HeightField field{tile.columns(), tile.rows(), Vec2(tile.spacing()), tile.values()};
  object.addChild("Solid", atHeight(tile.area().min)).add<TerrainCollider>(std::make_shared<HeightField>(field));
}

void addSea(MeshBuilder& mesh, const Relief& relief, const Relief::Sea& sea) {
  const glm::ivec2 squares = seaSquares(relief);
  for (int row = 0; row < squares.y; ++row) {
    for (int column = 0; column < squares.x; ++column) {
      if (!laysSeaSquare(relief, {column, row})) continue;
      mesh.panel(atHeight(seaSquareMiddle(relief, {column, row}), sea.level), Vec2(kSeaSquare), kUp);
    }
  }
}

}  // namespace

void addGround(SceneObject& parent, const std::shared_ptr<const Site>& site, std::vector<Stain> stains) {
  // Stains are applied in this order, so higher coats end on top. A stable sort keeps those of one
  // coat in the order they were given.
  std::stable_sort(stains.begin(), stains.end(), [](const Stain& a, const Stain& b) { return a.coat < b.coat; });
  const std::vector<Grid<float>>& tiles = site->tiles();
  std::vector<TileLook> looks(tiles.size());
  // Each job writes only its own element of a vector that already has its full size, so no lock is
  // needed.
  Jobs::parallelFor(static_cast<int>(tiles.size()),
                    [&](int index) { looks[index] = lookOf(*site, tiles[index], stains); });

  SceneObject& ground = parent.addChild("Ground");
  auto& terrain = ground.add<Terrain>();
  // Holds a share in the site, which therefore lives as long as the terrain can be asked for
  // heights.
  terrain.heightAt = [site](Vec3 point) { return site->heightAt(point); };
  terrain.layers = {site->layout.palette.groundName};
  const std::shared_ptr<Material> material = Material::make("Ground");
  for (std::size_t i = 0; i < tiles.size(); ++i) addTile(ground, tiles[i], looks[i], material);
}

void addWater(SceneObject& parent, const Site& site) {
  const Color deep = site.layout.palette.water;
  MeshBuilder mesh;
  mesh.paint(deep);
  if (const auto& sea = site.relief.sea()) addSea(mesh, site.relief, *sea);
  for (const River& river : site.layout.rivers) {
    // The ribbon is wider than the river and runs on past both ends by the same `half`. A half
    // width of 9 gives a ribbon 42 across that starts 21 before the course does.
    const float half = river.halfWidth + 12;
    mesh.sweep({{-half, 0}, {half, 0}}, river.course.sample(-half, river.course.length() + half, 20),
               {.closed = false});
  }
  if (mesh.isEmpty()) return;
  auto& water = parent.addChild("Water").add<MeshRenderer>(mesh.build(), Material::make("Water"));
  water.castsShadows = false;
  water.sortingOrder = Renderer::kWaterOrder;
}

}  // namespace lumbreck
