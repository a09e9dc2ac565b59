// {"at": 700, "landmark": "castle", "side": "left"}
//
// A one-off building on ground of its own, turned toward the train that is coming.
#include "content/models/landmarks/landmarks.h"
#include "content/scenery/props/props.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace lumbreck {
namespace {

// A landmark gets a levelled square beside the line and, before it, a strip kept clear of tall
// scenery, which is then planted with low bushes and tufts. `plan` stores both places and `build`
// reads them, so `plan` has to come first.
constexpr float kGapToTrack = 10;
constexpr float kTurnTowardTrain = 150;
/// Nothing tall stands this far back along the line, so that the landmark is seen from afar.
constexpr float kVistaLength = 70;
constexpr int kVistaPlants = 50;
constexpr float kRiverBankDepth = 2.5f;

// The names are gathered in the order of `landmarks()`, so the index of the chosen name is also
// the index of its landmark. The result is kept by reference for the life of the sight.
const Landmark& readKind(const Json& value) {
  std::vector<std::string_view> names;
  for (const Landmark& landmark : landmarks()) names.push_back(landmark.name);
  return landmarks()[value.asOneOf(std::span<const std::string_view>(names))];
}

class LandmarkSight final : public Sight {
 public:
  explicit LandmarkSight(const Json& json)
      : Sight(json, json.has("side") ? readSide(json["side"]) : TrackSide::Left), kind_(readKind(json["landmark"])) {
    // The base constructor that takes a side does not check the keys, so it is done here.
    json.allowOnly({"at", "landmark", "side"});
  }

  void plan(LevelPlan& plan) override {
    const float radius = kind_.radius;
    site_ = beside(plan.layout, kGapToTrack + radius);
    plan.scenery.clearAreas.push_back({site_, Vec2(2 * radius), ClearArea::Ground::Level});
    // With a radius of 12 the site reaches from 12 m before `at` to 12 m after. The strip is
    // centred at -12 - 35 = -47 and so runs from -82 to -12, ending where the site begins.
    vista_ = {beside(plan.layout, kGapToTrack + radius / 2, -radius - kVistaLength / 2), {radius + 4, kVistaLength}};
    plan.scenery.clearAreas.push_back(vista_);
  }

  void build(LevelContext& level) override {
    // A turn of 90 degrees would face the line and 180 the oncoming train; 150 lies between,
    // nearer the train.
    const Quat facing = site_.rotation * axisAngle(kUp, -kTurnTowardTrain * signOf(side));
    SceneObject& site = level.addMarker("Landmark", {site_.position, facing});
    site.setLayer(Camera::kLandscapeLayer);
    kind_.build(site);
    plantVista(level);
  }

 private:
  void plantVista(const LevelContext& level) const {
    constexpr std::array kLowPlants{Prop::Bush, Prop::Bush, Prop::Tuft, Prop::Tuft, Prop::Tuft};
    Random random(level.file.seed);
    PropBatch plants(paletteOf(level.file.landscape, level.file.seed));
    for (int plant = 0; plant < kVistaPlants; ++plant) {
      const Vec2 spot = vista_.size * Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
      const Vec3 foot = level.scenery.onGround(vista_.pose.at({spot.x, 0, spot.y}));
      // The strip is not levelled and may dip into a river, so spots more than 2.5 m below the
      // site stay bare. Fewer than 50 plants may result.
      if (foot.y < site_.position.y - kRiverBankDepth) continue;
      plants.add(random.pick(kLowPlants), plant, foot, random.range(0, 360), random.range(0.7f, 1.3f));
    }
    plants.attachTo(level.props.addChild("Vista"));
  }

  const Landmark& kind_;
  Pose site_;
  ClearArea vista_;
};

}  // namespace

FeaturePtr readLandmark(const Json& entry) { return std::make_unique<LandmarkSight>(entry); }

}  // namespace lumbreck
