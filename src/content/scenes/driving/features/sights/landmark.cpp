// {"at": 700, "landmark": "castle", "side": "left"}
//
// A one-off building on ground of its own, turned toward the train that is coming.
#include "content/models/landmarks/landmarks.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "engine/render/camera.h"

namespace lumbreck {
namespace {

constexpr float kGapToTrack = 10;
constexpr float kTurnTowardTrain = 150;
/// Nothing grows or is built this far back along the line, so that the landmark is seen from afar.
constexpr float kVistaLength = 70;

const Landmark& readKind(const Json& value) {
  std::vector<std::string_view> names;
  for (const Landmark& landmark : landmarks()) names.push_back(landmark.name);
  return landmarks()[value.asOneOf(std::span<const std::string_view>(names))];
}

class LandmarkSight final : public Sight {
 public:
  explicit LandmarkSight(const Json& json)
      : Sight(json, json.has("side") ? readSide(json["side"]) : TrackSide::Left), kind_(readKind(json["landmark"])) {
    json.allowOnly({"at", "landmark", "side"});
  }

  void plan(LevelPlan& plan) override {
    const float radius = kind_.radius;
    site_ = beside(plan.layout, kGapToTrack + radius);
    plan.scenery.clearAreas.push_back({site_, Vec2(2 * radius), ClearArea::Ground::Level});
    const Pose vista = beside(plan.layout, kGapToTrack + radius / 2, -radius - kVistaLength / 2);
    plan.scenery.clearAreas.push_back({vista, {radius + kGapToTrack, kVistaLength}});
  }

  void build(LevelContext& level) override {
    const Quat facing = site_.rotation * axisAngle(kUp, -kTurnTowardTrain * signOf(side));
    SceneObject& site = level.addMarker("Landmark", {site_.position, facing});
    site.setLayer(Camera::kLandscapeLayer);
    kind_.build(site);
  }

 private:
  const Landmark& kind_;
  Pose site_;
};

}  // namespace

FeaturePtr readLandmark(const Json& entry) { return std::make_unique<LandmarkSight>(entry); }

}  // namespace lumbreck
