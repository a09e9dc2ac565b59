// {"at": 700, "chase": "right"}
//
// On a road beside the line a car tears off as the train comes, with a pickup behind it and a helicopter above.
#include "content/modelling/mesh_builder.h"
#include "content/scenes/driving/features/hazards/crossing_road.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "content/sounds/sounds.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/prefab_level_environment.h"
#include "game/world/movers/nav_vehicles.h"
#include "game/world/movers/simple_movers.h"

namespace lumbreck {
namespace {

// A stretch of road is laid beside the line, with a car 40 m along it and a pickup 20 m along,
// both standing until the train passes a trigger. `plan` must run first, as it stores the road's
// pose, from which `build` places the road, vehicles, waypoints and helicopter. The road's mesh is
// also what the navigation mesh is baked from, so a change to its shape changes where the car can
// drive. Places along the road are measured from its start at `at`.
constexpr float kLength = 240;
constexpr float kRoadOffset = 17;
constexpr float kRoadLift = 0.06f;
constexpr float kStartleDistance = 25;
constexpr float kGetawaySpeed = 17;
// High enough to shed 17 m/s within 17 * 17 / (2 * 60), about 2.4 m, which is less than the 5 m
// between the last waypoint and the road's end.
constexpr float kGetawayGrip = 60;
/// The helicopter keeps to one altitude, so the road must lie a fair way under it.
constexpr float kLeastHeadroom = 7;
constexpr float kMostHeadroom = 25;

class Chase final : public Sight {
 public:
  explicit Chase(const Json& json) : Sight(json, "chase") {}

  void plan(LevelPlan& plan) override {
    if (!plan.layout.alignment().isStraightAndLevel(at, at + kLength))
      entry["at"].fail("needs 240 m of straight, level line");
    road_ = beside(plan.layout, kRoadOffset);
    // The area is centred halfway along the road and is 20 m longer, which leaves 10 m beyond each
    // end for the round ends that `addRoad` draws.
    plan.scenery.clearAreas.push_back({{road_.at(kForward * (kLength / 2)), road_.rotation},
                                       {2.5f * kRoadWidth, kLength + 20},
                                       ClearArea::Ground::Level});
    // Raised only after the clear area has taken its pose, so the ground is levelled at its own
    // height and the road lies 6 cm above it.
    road_.position.y += kRoadLift;
  }

  void build(LevelContext& level) override {
    PrefabLevelEnvironment& environment = *level.root.get<PrefabLevelEnvironment>();
    if (environment.navMesh) entry["chase"].fail("is a second one; a level may have one");
    // The level has a single slot for a navigation mesh, hence the check above. It is filled
    // before any agent is added.
    environment.navMesh = NavSurface::bake(addRoad(level)->data());

    const RoadVehicleModel car = addVehicle(level, VehicleKind::Saloon, "PBuggy1", 40);
    car.root.add<FollowNav>().PathGroup = addWaypoints(level, {{1.5f, 0, 90}, {-1.5f, 0, 150}, {0, 0, kLength - 5}});
    // Past its last waypoint it heads back for the first as it slows, so it must stop short.
    car.root.get<NavAgent>()->acceleration = kGetawayGrip;
    const RoadVehicleModel pickup = addVehicle(level, VehicleKind::Pickup, "", 20);
    auto& pursuer = pickup.root.add<PassangerBuggy1Move>();
    pursuer.wheels = pickup.wheels;
    // At 216 m, this is 19 m short of the car's last waypoint at 235 m, so the pickup's goal stays
    // behind the car's.
    pursuer.target = {level.addMarker("PursuitEnd", {road_.at(kForward * (kLength - 24))})};
    // The references are captured by value because the trigger fires long after the locals of
    // `build` are gone.
    level.whenTrainReaches(at - kStartleDistance, [agent = car.root.get<NavAgent>(), pursuer = Ref(&pursuer)] {
      agent->speed = kGetawaySpeed;
      pursuer->CarSpeed();
    });
    addHelicopterOver(level, car.root);
  }

 private:
  std::shared_ptr<Mesh> addRoad(const LevelContext& level) const {
    MeshBuilder mesh;
    const auto placed = mesh.at(road_);
    mesh.paint(rgb(0x4d4f54)).bevelBox({0, -0.3f, kLength / 2}, {kRoadWidth + 1, 0.6f, kLength}, 0.2f);
    // The round ends are twice as wide as the road. Their tops lie 1 cm below its surface, so that
    // the two don't flicker where they overlap.
    for (const float end : {0.f, kLength})
      mesh.cone({0, -0.6f, end}, {0, -0.01f, end}, kRoadWidth + 0.5f, kRoadWidth, 20);
    // Dashes start at 10, 19, 28 and so on up to 226 m; the next, at 235, would run into the round
    // end. They float 2 cm above the road for the same reason as above.
    for (float dash = 10; dash < kLength - 8; dash += 9)
      mesh.paint(rgb(0xd9d6cc)).panel({0, 0.02f, dash}, {0.18f, 3}, kUp);
    auto& renderer = level.props.addChild("ServiceRoad").add<MeshRenderer>(mesh.build());
    renderer.castsShadows = false;
    return renderer.mesh;
  }

  RoadVehicleModel addVehicle(const LevelContext& level, VehicleKind kind, std::string tag, float start) const {
    RoadVehicleModel model = addSolidVehicle(level.props, {road_.at(kForward * start), road_.rotation}, kind,
                                             static_cast<std::uint32_t>(kind) - 1, std::move(tag));
    model.root.add<RigidBody>(Motion::Kinematic);
    // Standing still is a speed of 0. The trigger in `build` later raises the car's.
    model.root.add<NavAgent>().speed = 0;
    return model;
  }

  // The group takes the road's pose, so `places` are in road coordinates: x across from the centre
  // line, z along from the start.
  SceneObject& addWaypoints(const LevelContext& level, std::initializer_list<Vec3> places) const {
    SceneObject& group = level.addMarker("Getaway", road_);
    for (const Vec3& place : places) {
      SceneObject& waypoint = group.addChild("Waypoint", place);
      waypoint.add<SphereCollider>(3.f, Vec3(), Solidity::Trigger);
      waypoint.add<AiWayPointIncrement>();
    }
    return group;
  }

  void addHelicopterOver(const LevelContext& level, SceneObject& car) const {
    // `road_` has its lift by now. A headroom of exactly 7 or 25 m still gets a helicopter;
    // outside that range the chase goes on without one, and the level is not rejected.
    const float headroom = HeliFollow::kAltitude - road_.position.y;
    if (headroom < kLeastHeadroom || headroom > kMostHeadroom) return;
    SceneObject& helicopter = addHelicopter(level.props);
    helicopter.add<HeliFollow>().Enemycar = car;
    sounds::addPlacedLoop(helicopter, sounds::kHelicopterLoop);
  }

  Pose road_;
};

}  // namespace

FeaturePtr readChase(const Json& entry) { return std::make_unique<Chase>(entry); }

}  // namespace lumbreck
