/*
 * Builds a model landscape on a slab: props scattered over it, ground painted to match them,
 * layered sides and any tracks. `Board` holds the state that the steps share. Each prop that finds
 * room claims its plot, so later ones keep off it, and leaves stains for the ground texture. The
 * props must therefore be placed before the slab is made, as the texture is painted from the
 * stains gathered until then.
 */
#include "content/scenery/diorama.h"

#include "content/modelling/mesh_builder.h"
#include "content/scenery/props/props.h"
#include "content/scenery/site/stain.h"
#include "content/scenery/track.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kTrackClearance = 4;
constexpr int kGroundPixels = 256;
constexpr float kCoarsestGroundPixel = 0.6f;

/// What stands on each landscape's board, in the order of `Landscape`.
struct Furnishing {
  // Repeating a prop makes it more frequent: with three entries of four, it is picked three times
  // as often as the remaining one.
  std::array<Prop, 4> buildings;
  std::array<Prop, 4> trees;
  std::array<Prop, 4> details;
  /// Square metres to a building and to a tree.
  float buildingRoom;
  float treeRoom;
};

using enum Prop;
constexpr Furnishing kFurnishings[] = {
    {{House, House, Barn, Windmill}, {Oak, Oak, Poplar, Birch}, {Bush, Bush, Sheep, HayBale}, 1500, 170},
    {{Tenement, Tenement, Tenement, House}, {Oak, Birch, Birch, Poplar}, {Bush, Bush, Bush, Flowers}, 500, 220},
    {{House, House, House, House}, {Oak, Birch, Birch, Spruce}, {Bush, Bush, Bush, Flowers}, 450, 130},
    {{Chalet, Chalet, LogPile, LogPile}, {Spruce, Spruce, Pine, Birch}, {Bush, Bush, Boulder, Flowers}, 1800, 45},
    {{Adobe, Adobe, Adobe, WaterTower}, {Palm, Palm, Cactus, Cactus}, {Bush, Boulder, Boulder, Tuft}, 1100, 150},
    {{Chalet, Chalet, Chalet, LogPile}, {Spruce, Spruce, Spruce, BareTree}, {Bush, Boulder, Boulder, Tuft}, 1200, 70},
    {{Warehouse, Containers, Containers, Tank}, {Oak, Birch, Poplar, Poplar}, {Crates, Tuft, Tuft, Bush}, 450, 400},
};

class Board {
 public:
  explicit Board(const DioramaPlan& plan)
      : plan_(plan), palette_(paletteOf(plan.landscape, plan.seed)), random_(plan.seed), props_(palette_) {
    // Kept areas and tracks are claimed before anything is scattered, so no plot can overlap them.
    claims_.add(plan.keepClear);
    for (const Course& track : plan.tracks) {
      claims_.add(stripsAlong(track.points(), kTrackClearance));
      for (const Patch& strip : stripsAlong(track.points(), 3.4f))
        stains_.push_back({strip, Stain::Coat::Surface, palette_.soil.withAlpha(0.8f), 2});
    }
  }

  void furnish(SceneObject& root) {
    const Furnishing& furnishing = kFurnishings[static_cast<int>(plan_.landscape)];
    // Buildings go first, while there is still room for their large plots; trees and then details
    // fill what is left.
    scatter(furnishing.buildings, furnishing.buildingRoom, true);
    scatter(furnishing.trees, furnishing.treeRoom, false);
    scatter(furnishing.details, 90, false);
    props_.attachTo(root, PropDetail::Board);
  }

  void addSlab(SceneObject& root) const {
    const Outline edge = roundedOutline(rectOutline(plan_.size), 0.06f * std::min(plan_.size.x, plan_.size.y), 5);
    MeshBuilder mesh;
    const Points top = layerAt({edge.rbegin(), edge.rend()}, {});
    // Maps the board onto the whole texture: on a width of 40, x = -20 gives 0 and x = 20 gives 1.
    // The grid in `paintGround` spans the same rectangle, so stains appear under their props.
    mesh.polygon(top).edit([&](Vertex& vertex) { vertex.uv = onMap(vertex.position) / plan_.size + 0.5f; });
    const auto material = Material::make("Ground");
    material->setTexture("_MainTex", paintGround());
    auto& ground = root.addChild("Ground").add<MeshRenderer>(mesh.build(), material);
    ground.castsShadows = false;
    ground.sortingOrder = Renderer::kGroundOrder;

    const Color strata[] = {palette_.ground[0].shaded(0.85f), palette_.soil, palette_.soil.shaded(0.8f),
                            palette_.rock.shaded(0.7f)};
    std::vector<Points> layers;
    // Five depths bound four bands, one for each colour in `strata`, so the two lists must change
    // together. At a depth of 2 the bands meet at 0.28, 0.9 and 1.44 below the top.
    for (const float down : {0.f, 0.14f, 0.45f, 0.72f, 1.f})
      layers.push_back(layerAt(edge, kUp * (-down * plan_.depth)));
    mesh.loft(layers,
              {.capStart = false, .capEnd = false, .paintOf = [&](int layer, int) { return Paint{strata[layer]}; }});
    root.addChild("Sides").add<MeshRenderer>(mesh.build()).castsShadows = false;
  }

 private:
  /// Buildings gather where a noise is high and plants where it is low.
  void scatter(const std::array<Prop, 4>& choices, float roomEach, bool areBuildings) {
    constexpr int kTriesEach = 20;
    // A board of 60 by 50 with density 1 and 500 square metres each wants 6, and gets up to 120
    // tries. At a prop scale of 2 each needs 2000, which leaves 1. Crowded boards may end up with
    // fewer than wanted.
    int wanted = static_cast<int>(plan_.size.x * plan_.size.y * plan_.density / (roomEach * square(plan_.propScale)));
    for (int tries = wanted * kTriesEach; tries > 0 && wanted > 0; --tries) {
      const Vec2 spot = Vec2{random_.range(-0.5f, 0.5f), random_.range(-0.5f, 0.5f)} * plan_.size;
      // The random part blurs the border between settled and open ground, so some props stray
      // across it.
      const float settled = smoothNoise(spot / (35 * plan_.propScale), plan_.seed) + random_.range(-0.35f, 0.35f);
      if ((settled > 0) == areBuildings && place(random_.pick(choices), spot, areBuildings)) --wanted;
    }
  }

  // Tries one prop at one spot. A refusal leaves claims, props and stains untouched, though the
  // random numbers are spent. The same seed and plan repeat a board only while the draws keep
  // their order.
  bool place(Prop prop, Vec2 spot, bool isBuilding) {
    const int variant = random_.rangeInt(0, variantCount(prop));
    const float scale = plan_.propScale * (isBuilding ? 1 : random_.range(0.7f, 1.1f));
    const float heading = isBuilding ? 90.f * random_.rangeInt(0, 4) : random_.range(0, 360);
    const Bounds bounds = propModel(prop, palette_, variant).mesh->bounds();
    const Pose pose{atHeight(spot), axisAngle(kUp, heading)};
    // A building claims its turned footprint, widened by 1 before scaling and centred on the mesh,
    // which need not be centred on its origin. A plant claims a disc of 0.38 of its width, less
    // than half, so crowns may overlap: a width of 5 gives a radius of 1.9, not 2.5.
    const Patch plot = isBuilding ? Patch::rectangle({pose.at(bounds.center() * scale), pose.rotation},
                                                     (onMap(bounds.size()) + 1.f) * scale)
                                  : Patch::disc(pose.position, bounds.size().x * scale * 0.38f);
    const Rect area = plot.bounds(1.5f * plan_.propScale);
    // Takes the side of the plot farther from the middle on each axis. On a board 40 wide, a plot
    // from 12 to 19 gives 19 - 20 = -1 and fits; a positive value sticks out.
    const Vec2 beyond = max(abs(area.min), abs(area.max)) - plan_.size * 0.5f;
    if (beyond.x > 0 || beyond.y > 0 || !claims_.isFree(plot)) return false;
    claims_.add(plot);
    props_.add(prop, variant, pose.position, heading, scale);
    if (isBuilding && palette_.isUrban()) {
      Patch apron = plot;
      apron.radius = 2.5f * scale;
      // Stains are painted in list order. Paving goes to the front so that it lies under the track
      // soil and under every contact shade, also those of earlier buildings.
      stains_.insert(stains_.begin(), {apron, Stain::Coat::Surface, kPaving, 0.3f});
    }
    stains_.push_back({plot, Stain::Coat::Shade, kContactShade.withAlpha(0.6f), 3 * scale});
    return true;
  }

  std::shared_ptr<Texture> paintGround() const {
    // A board 100 long gets pixels of 0.39. At 200 it would be 0.78, so the cap of 0.6 applies and
    // the image grows beyond 256 pixels instead.
    const float pixel = std::min(std::max(plan_.size.x, plan_.size.y) / kGroundPixels, kCoarsestGroundPixel);
    Grid<Color> colors({plan_.size * -0.5f, plan_.size * 0.5f}, pixel);
    colors.forEach([&](Color& color, Vec2 point) {
      color = lerp(palette_.ground[0], palette_.ground[1],
                   0.5f + 0.7f * fractalNoise(point / (26 * plan_.propScale), 3, plan_.seed + 1));
    });
    // The copy keeps the ground as it was before any stain, so each stain can refer to it however
    // many were painted before.
    const Grid<Color> natural = colors;
    for (const Stain& stain : plan_.stains) stain.applyTo(colors, natural);
    for (const Stain& stain : stains_) stain.applyTo(colors, natural);
    return groundTexture(colors);
  }

  // Held by reference, so the plan must outlive the board. The members are initialised in this
  // order, and `props_` needs `palette_` before it.
  const DioramaPlan& plan_;
  const Palette& palette_;
  Random random_;
  PropBatch props_;
  Claims claims_;
  std::vector<Stain> stains_;
};

}  // namespace

SceneObject& addDiorama(SceneObject& parent, const DioramaPlan& plan) {
  SceneObject& root = parent.addChild("Diorama");
  Board board(plan);
  board.furnish(root);
  board.addSlab(root);
  // Without tracks the call is skipped and the board stays plain.
  if (!plan.tracks.empty()) addTracks(root, plan.tracks, {.landscape = plan.landscape, .simplifies = false});
  return root;
}

}  // namespace lumbreck
