/*
 * Dresses the ground around a level's tracks and lays it as slabs, with water in the gaps between
 * them. Claims come first: bare patches, track beds, crossings, rivers and station forecourts are
 * marked as taken, and the plots and plants that follow ask those claims before they settle.
 * Stains and bare patches are gathered in board coordinates, and the slabs are cut last because
 * each copies the finished lists. One random stream, seeded by the plan, runs through plots and
 * plants, so an extra draw shifts whatever is drawn after it.
 */
#include "content/scenes/track_puzzle/board_land.h"

#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/diorama.h"
#include "content/scenery/props/props.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kSlabDepth = 9;
constexpr float kSliceLength = 10;
/// A strip reaches a track from at most about this far along another.
constexpr float kStripReach = 45;
// Sets both the bed claimed along a track and the room left for the plots between rows, so the two
// change together.
constexpr float kTrackHalfWidth = 3.6f;

/// What lies between and beside the tracks in each landscape, in the order of `Landscape`.
struct Character {
  std::array<Color, 4> plots;
  float furrowSpacing;
  /// Low enough to pass under a strip.
  Prop groundCover;
  Prop boundary;
  // Scales the slabs' own density: 1.1 gives 0.72 * 1.1 = 0.792. The ground cover laid along the
  // corridor does not depend on it.
  float density;
};

// Indexed by the enum's value without a check, so a new landscape needs its row at the matching
// place.
constexpr Character kCharacters[] = {
    {{rgb(0xd9b95a), rgb(0x8fb548), rgb(0x9a7448), rgb(0xe3cf52)}, 2, Prop::Flowers, Prop::Hedge, 1.1f},
    {{rgb(0xb4afa5), rgb(0x74a04c), rgb(0x9b968e), rgb(0x82ab55)}, 0, Prop::Flowers, Prop::Wall, 0.55f},
    {{rgb(0x8dba55), rgb(0x6fa347), rgb(0xa08258), rgb(0x9cc262)}, 3, Prop::Flowers, Prop::PicketFence, 0.9f},
    {{rgb(0x5f8f43), rgb(0x8a9c4c), rgb(0x7d6b44), rgb(0x79a54c)}, 0, Prop::Flowers, Prop::Fence, 0.6f},
    {{rgb(0xd19a5e), rgb(0xeed3a0), rgb(0xc4854f), rgb(0xa9a45c)}, 3, Prop::Tuft, Prop::Fence, 1.1f},
    {{rgb(0xbcd9ee), rgb(0xdde8f4), rgb(0xa9cfe8), rgb(0xffffff)}, 0, Prop::Tuft, Prop::Fence, 0.75f},
    {{rgb(0xa5a39c), rgb(0x77797d), rgb(0xb9b4a8), rgb(0x8b9a62)}, 0, Prop::Tuft, Prop::Wall, 0.9f},
};

Patch rectangleOf(Vec2 min, Vec2 max) { return {.center = (min + max) * 0.5f, .halfSize = (max - min) * 0.5f}; }

// Good for one build. The lists only grow, so a second call would claim and paint the same ground
// again.
class LandBuilder {
 public:
  LandBuilder(const BoardPlan& plan, const Rect& extent)
      : plan_(plan),
        extent_(extent),
        palette_(paletteOf(plan.landscape, plan.seed)),
        character_(kCharacters[static_cast<int>(plan.landscape)]),
        random_(plan.seed),
        props_(palette_) {}

  void build(SceneObject& parent, const std::vector<Patch>& keepClear) {
    for (const Patch& patch : keepClear) reserve(patch);
    reserveLines();
    for (const BoardPlan::Placed& goal : plan_.all(Mark::Goal)) addStationHouse(goal.position);
    layPlots();
    for (float x = extent_.min.x; x < extent_.max.x; x += kSliceLength) dressCorridor(x);
    paintTrackBeds();
    props_.attachTo(parent, PropDetail::Board);

    float from = extent_.min.x;
    // Relies on rivers in increasing x, as the plan reads them: each slab begins at the far bank
    // of the river before it. Without a river, one slab covers the whole extent.
    for (const float river : plan_.rivers) {
      addSlab(parent, from, river - kRiverWidth / 2);
      addRiver(parent, river);
      from = river + kRiverWidth / 2;
    }
    addSlab(parent, from, extent_.max.x);
  }

 private:
  // Keeps a patch clear twice over: taken_ turns away this builder's own plots and plants, while
  // keepClear_ is passed on to the dioramas.
  void reserve(const Patch& patch) {
    taken_.add(patch);
    keepClear_.push_back(patch);
  }

  void reserveLines() {
    for (const BoardPlan::Track& track : plan_.tracks) {
      // A curved centre line is first simplified with a tolerance of 0.2, so a bend costs a few
      // strips and not one for each sample.
      for (const Patch& strip : stripsAlong(simplified(track.centreLine(), 0.2f), kTrackHalfWidth))
        beds_.push_back(strip);
    }
    for (const float x : plan_.crossings) {
      beds_.push_back(Patch::strip({x, 0, extent_.min.y}, {x, 0, extent_.max.y}, kTrackHalfWidth));
    }
    for (const Patch& bed : beds_) reserve(bed);
    for (const float x : plan_.rivers) {
      // Claimed with 1 to spare on either bank, but left out of beds_, so no soil is painted along
      // a river.
      reserve(rectangleOf({x - kRiverWidth / 2 - 1, extent_.min.y}, {x + kRiverWidth / 2 + 1, extent_.max.y}));
    }
  }

  void addStationHouse(Vec3 goal) {
    const Vec3 house = goal + Vec3(-14, -kGroundBelowRail, 12.5f);
    // For a goal at z = 0 the house stands at 12.5 and the forecourt runs from 2.5 to 23.5, on the
    // far side of the line.
    const Patch forecourt = rectangleOf(onMap(house) + Vec2(-26, -10), onMap(house) + Vec2(24, 11));
    props_.add(Prop::StationHouse, static_cast<int>(plan_.seed), house, 180);
    stains_.push_back({forecourt, Stain::Coat::Surface, kPaving, 0.5f});
    reserve(forecourt);
  }

  /// A patchwork in the gaps between the rows.
  void layPlots() {
    // With rows 24 apart this is 12 - 3.6 - 0.6 = 7.8 on either side of the middle of the gap.
    const float halfWidth = plan_.rowSpacing / 2 - kTrackHalfWidth - 0.6f;
    for (int gap = 0; gap < plan_.rows - 1; ++gap) {
      const float z = plan_.place(0, static_cast<float>(gap) + 0.5f).z;
      for (float x = extent_.min.x; x < extent_.max.x; x += random_.range(3, 16)) {
        const float halfLength = random_.range(8, 20);
        const Patch plot{{x + halfLength, z}, {1, 0}, {halfWidth - 1, halfLength - 1}, 1};
        x += 2 * halfLength;
        // The chance is drawn only for a plot that passes the first two tests. Plots are not
        // claimed, so ground cover may still grow on them.
        if (!liesInCorridor(plot) || !taken_.isFree(plot) || !random_.chance(0.8f)) continue;
        const Color color = lerp(random_.pick(character_.plots), palette_.ground[0], 0.2f);
        stains_.push_back({plot, Stain::Coat::Surface, color.withAlpha(0.85f), 0.8f, character_.furrowSpacing});
      }
    }
  }

  /// The least and the greatest z of the tracks that a strip passing `x` could join.
  std::optional<Vec2> corridorAt(float x) const {
    const float verge = plan_.rowSpacing * 0.6f;
    // Starts inside out, so that the first track sets both ends and a span no track has touched is
    // recognised below.
    Vec2 span{kInfinity, -kInfinity};
    for (const BoardPlan::Track& track : plan_.tracks) {
      if (track.toX() < x - kStripReach || track.fromX() > x + kStripReach) continue;
      // Looking both ways catches a track that changes rows nearby. Beyond a track's end, pointAt
      // gives the z of that end.
      for (const float along : {x - kStripReach, x, x + kStripReach}) {
        const float z = track.pointAt(along).z;
        span = {std::min(span.x, z - verge), std::max(span.y, z + verge)};
      }
    }
    return span.x < span.y ? std::optional(span) : std::nullopt;
  }

  bool liesInCorridor(const Patch& plot) const {
    // Each corner is tested against the corridor at its own x, since the band shifts where tracks
    // bend. A corner with no track in reach fails.
    return std::ranges::all_of(plot.corners(), [this](Vec3 corner) {
      const std::optional<Vec2> span = corridorAt(corner.x);
      return span && corner.z > span->x && corner.z < span->y;
    });
  }

  void dressCorridor(float x) {
    constexpr float kRoomForCover = 42;
    const std::optional<Vec2> span = corridorAt(x + kSliceLength / 2);
    if (!span) return;
    // Goes to keepClear_ alone and not to taken_. The diorama leaves the corridor to this builder,
    // whose own plants must still find it free.
    keepClear_.push_back(rectangleOf({x, span->x}, {x + kSliceLength, span->y}));
    // One try for each 42 of area: a span of 52.8 gives 528, hence 13 tries. A taken spot is
    // skipped and not tried again, so crowded slices end up sparser.
    for (float room = (span->y - span->x) * kSliceLength; room > 0; room -= kRoomForCover) {
      const Vec3 spot{x + random_.range(0, kSliceLength), -kGroundBelowRail, random_.range(span->x, span->y)};
      if (!taken_.isFree(Patch::disc(spot, 0.8f))) continue;
      props_.add(character_.groundCover, random_.rangeInt(0, 4), spot, random_.range(0, 360), random_.range(1, 1.5f));
    }
    for (const float z : {span->x, span->y}) {
      const Vec3 from{x, -kGroundBelowRail, z};
      const Vec3 to = from + kRight * kSliceLength;
      // The boundary breaks off wherever a bed, river or forecourt crosses it.
      if (taken_.isFree(Patch::strip(from, to, 0.5f))) props_.addBetween(character_.boundary, 0, from, to);
    }
  }

  void paintTrackBeds() {
    for (const Patch& bed : beds_) stains_.push_back({bed, Stain::Coat::Surface, palette_.soil.withAlpha(0.7f), 2});
  }

  void addSlab(SceneObject& parent, float fromX, float toX) const {
    const Rect area{{fromX, extent_.min.y}, {toX, extent_.max.y}};
    DioramaPlan slab{.landscape = plan_.landscape,
                     // Seeds three apart share a season.
                     .seed = plan_.seed + 3 * static_cast<std::uint32_t>(fromX - extent_.min.x),
                     .size = area.size(),
                     .depth = kSlabDepth,
                     .keepClear = keepClear_,
                     .stains = stains_,
                     // Tall buildings would hide the lines behind them.
                     .propScale = plan_.landscape == Landscape::City ? 0.6f : 0.82f,
                     .density = 0.72f * character_.density};
    // A slab is laid out around its own centre: on one from x = -60 to 80, centred on 10, a patch
    // at 30 moves to 20. Only the slab's copies shift, so the next slab starts from board
    // coordinates again.
    for (Patch& patch : slab.keepClear) patch.center -= area.center();
    for (Stain& stain : slab.stains) stain.patch.center -= area.center();
    addDiorama(parent, slab).setLocalPosition(atHeight(area.center(), -kGroundBelowRail));
  }

  void addRiver(SceneObject& parent, float x) const {
    MeshBuilder mesh;
    mesh.paint(palette_.water).panel({x, kWaterLevel, 0}, {kRiverWidth + 30, extent_.size().y}, kUp);
    // The panel is 30 wider than the river, so the water runs on 15 past each bank.
    auto& river = parent.addChild("River").add<MeshRenderer>(mesh.build(), Material::make("Water"));
    river.castsShadows = false;
    river.sortingOrder = Renderer::kWaterOrder;
  }

  const BoardPlan& plan_;
  Rect extent_;
  // Must stay above props_, which is built from it; members are initialised in the order declared
  // here.
  const Palette& palette_;
  const Character& character_;
  Random random_;
  PropBatch props_;
  Claims taken_;
  std::vector<Patch> beds_;
  std::vector<Patch> keepClear_;
  std::vector<Stain> stains_;
};

}  // namespace

void addLand(SceneObject& parent, const BoardPlan& plan, const Rect& extent, const std::vector<Patch>& keepClear) {
  LandBuilder(plan, extent).build(parent, keepClear);
}

}  // namespace lumbreck::track_puzzle
