// {"at": 600, "shunting": "left"}
//
// A goods siding beside the line. As the train comes, a wagon that has been let go rolls over the points into a spur
// and buffers up against the wagons that stand there. Its front bogie takes the spur while its rear one is still on the
// straight, so the wagon swings across the points between the two.
#include "content/models/trains/train_kind.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenery/track.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/train/train_car_drifter.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

/// Of the siding's straight track, from the outermost track of the line.
constexpr float kSidingOut = 9;
constexpr float kSidingLength = 110;
/// Along the siding's straight track.
constexpr float kPointsAt = 40;
constexpr float kSpurRadius = 60;
constexpr float kSpurCurve = 12;
constexpr float kSpurLength = 56;
/// How far the rolling wagon's front bogie runs into the spur before it meets the standing wagons.
constexpr float kRoll = 13;
constexpr float kRollSpeed = 1.6f;
/// The wagon is let go when the train is this far short of the siding, so that it is on the move as the train passes.
constexpr float kLetGoBefore = 160;
constexpr float kClankVolume = 0.8f;
constexpr int kStandingWagons = 2;
constexpr std::array kWagonKinds{WagonKind::Box, WagonKind::Open, WagonKind::Tank};

class Shunting final : public Sight {
 public:
  explicit Shunting(const Json& json) : Sight(json, "shunting") {}

  void plan(LevelPlan& plan) override {
    if (!plan.layout.alignment().isStraightAndLevel(at, at + kSidingLength)) {
      entry["at"].fail("needs 110 m of straight, level line");
    }
    ground_ = beside(plan.layout, kSidingOut);
    const float outward = signOf(side);
    plan.scenery.clearAreas.push_back({{ground_.at({outward * 8, 0, kSidingLength / 2}), ground_.rotation},
                                       {22, kSidingLength + 10},
                                       ClearArea::Ground::Paved});
  }

  void build(LevelContext& level) override {
    SceneObject& siding = level.addMarker("Siding", {ground_.position + kUp * kGroundBelowRail, ground_.rotation});
    const std::vector<Vec3> spur = spurLine(kSpurLength);
    const std::vector<Vec3> straight{{0, 0, 0}, {0, 0, kSidingLength}};
    addTracks(siding, {Course(straight), Course(spur)}, {.landscape = level.file.landscape});

    const int variant = static_cast<int>(level.file.seed);
    for (int wagon = 1; wagon <= kStandingWagons; ++wagon) {
      const float middle = kRoll + kCarPitch * static_cast<float>(wagon) - kCarWheelbase / 2;
      const Course course(spur);
      addWagon(siding.addChild("StandingWagon", course.poseAt(middle).position, course.poseAt(middle).rotation),
               kWagonKinds[wagon], variant + wagon);
    }

    SceneObject& wagon = siding.addChild("RollingWagon", {0, 0, kPointsAt - kCarWheelbase / 2});
    addWagon(wagon, kWagonKinds[0], variant);
    SceneObject& drifting = siding.addInactiveChild("Drifter");
    auto& drifter = drifting.add<TrainCarDrifter>();
    drifter.speed = kRollSpeed;
    drifter.wheelSpacing = kCarWheelbase;
    drifter.trainCar = wagon;
    drifter.controllerWheelLeading =
        siding.addChild("FrontBogie")
            .add<SplineController>(Spline::through(siding.addChild("SpurLine"), spurLine(kRoll)));
    drifter.controllerWheelTrailing =
        siding.addChild("RearBogie")
            .add<SplineController>(Spline::through(siding.addChild("SidingLine"), straight), kPointsAt - kCarWheelbase);
    AudioSource& clank = sounds::addSource(drifting, sounds::kCoupling, kClankVolume);
    clank.spatialBlend = 1;
    level.whenTrainReaches(at - kLetGoBefore, [drifting = Ref(&drifting), clank = Ref(&clank)] {
      drifting->setActive(true);
      clank->playAfter(kRoll / kRollSpeed);
    });
  }

 private:
  /// The spur's centre line from the tips of the points: a curve away from the line, then straight.
  std::vector<Vec3> spurLine(float length) const {
    const float outward = signOf(side);
    const float turn = kSpurCurve / kSpurRadius;
    std::vector<Vec3> points;
    for (float along = 0; along < length + 0.5f; along += 1) {
      const float bent = std::min(along, kSpurCurve);
      const float angle = bent / kSpurRadius;
      Vec3 point{kSpurRadius * (1 - std::cos(angle)), 0, kPointsAt + kSpurRadius * std::sin(angle)};
      point += Vec3(std::sin(turn), 0, std::cos(turn)) * (along - bent);
      points.push_back({outward * point.x, 0, point.z});
    }
    return points;
  }

  Pose ground_;
};

}  // namespace

FeaturePtr readShunting(const Json& entry) { return std::make_unique<Shunting>(entry); }

}  // namespace lumbreck
