#include "content/models/people/platform_people.h"

#include <algorithm>
#include <numeric>

#include "content/modelling/mesh_builder.h"
#include "content/models/people/people.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/passengers/alighting_walker.h"
#include "game/missions/passengers/boarding_walker.h"

namespace lumbreck {
namespace {

constexpr float kFloorHeight = 1.1f;
constexpr float kPlatformEdge = 1.7f;
constexpr float kCrowdVisibleDistance = 200;
/// From where its people have fewer sides to their round parts.
constexpr float kCrowdFarFrom = 25;
constexpr int kPeoplePerCrowdMesh = 4;
constexpr int kWalkerClasses = 4;
constexpr float kWalkerRadius = 0.05f;
/// Wide enough that no step of a slow frame clears it, small enough that only its own walker comes this close.
constexpr float kWaypointRadius = 0.13f;
/// Those who board keep to one half of the doorway and those who alight to the other.
constexpr float kLaneOffset = 0.28f;
/// Where the second of a class waits, from the first: near enough that they must keep apart on the way in.
constexpr Vec2 kBesidePartner{0.75f, 0.35f};

/// A point on the floor: how far from the centre line toward the platform, and how far along from the door.
using Spot = Vec2;

/// The walkers of one door. Those who board and are of one class share the waypoints up to their row, so that no
/// waypoint counts a stranger; those who alight are each of their own class.
class Queue {
 public:
  Queue(SceneObject& object, const PlatformPlan& plan, Random& random)
      : object_(object), plan_(plan), random_(random) {}

  /// Each class starts farther from the door than the one before, so that they pass through it in turn. Two of a
  /// class wait side by side, and fall in one behind the other as they near the door.
  template <int Member>
  void addBoarding() {
    Shared& shared = shared_[Member - 1];
    const Spot approach(kPlatformEdge + 0.5f, kLaneOffset);
    if (!shared.row) {
      const float order = static_cast<float>(rows_);
      const float across = kPlatformEdge + std::min(1.45f + 0.25f * order + random_.range(0, 0.4f), plan_.depth - 1.8f);
      shared.start = Spot(across, 2.6f + 1.45f * order + random_.range(0, 0.5f));
    }
    const Spot start = shared.start + (shared.walkers > 0 ? kBesidePartner : Spot());
    auto& walker = addWalker<CharacterEnter<Member>>(start, approach);
    if (!shared.row) {
      const float row = 1 + 0.7f * static_cast<float>(rows_++);
      shared.approach = addWaypoint(walker, approach);
      shared.vestibule = addWaypoint(walker, {0.2f, kLaneOffset});
      shared.row = addWaypoint(walker, {0, row});
    }
    // Until the door finds them seats in the car, the first of a class sits on one side of the aisle, the next on
    // the other.
    const Spot seat(shared.walkers++ % 2 == 0 ? 0.45f : -0.45f, shared.row->localPosition().z);
    walker.Target1 = shared.approach;
    walker.Target2 = shared.vestibule;
    walker.Target3 = shared.row;
    walker.Target4 = addWaypoint(walker, seat);
    walker.Target5 = addWaypoint(walker, seat * Spot(1.9f, 1));
    walker.SitLook = object_.addChild("SitLook", place({seat.x, -4}));
  }

  template <int Member>
  void addAlighting() {
    const Spot seat(-0.3f, -0.3f - 0.9f * Member);
    const Spot vestibule(0.3f, -kLaneOffset);
    const Spot outside(kPlatformEdge + 0.6f, -kLaneOffset);
    const Spot away(kPlatformEdge + random_.range(0.45f, 0.65f) * plan_.depth, -5.4f + 1.1f * Member);
    auto& walker = addWalker<CharacterExit<Member>>(seat, vestibule);
    walker.object().template get<Animator>()->play("Sit");
    walker.Target1 = addWaypoint(walker, vestibule);
    walker.Target2 = addWaypoint(walker, outside);
    walker.Target3 = addWaypoint(walker, away);
    if (walker.targetCount() == 4) walker.Target4 = addWaypoint(walker, away + Spot(0.2f, -1.2f));
  }

 private:
  Vec3 place(Spot spot) const { return {spot.x * plan_.side, kFloorHeight, spot.y}; }

  template <class WalkerClass>
  WalkerClass& addWalker(Spot start, Spot facing) {
    SceneObject& person = addPerson(object_, random_.next());
    const float size = random_.range(0.93f, 1.02f);
    const float pace = random_.range(0.95f, 1.08f);
    person.setLocalPosition(place(start));
    person.setLocalRotation(lookRotation(place(facing) - place(start)));
    person.setLocalScale(size);
    person.setTag(WalkerClass::tag());
    person.get<Animator>()->speed = pace;
    person.add<RigidBody>(Motion::Kinematic);
    person.add<SphereCollider>(kWalkerRadius, Vec3(), Solidity::Trigger);
    WalkerClass& walker = person.add<WalkerClass>();
    walker.speed = kPersonWalkSpeed * size * pace;
    return walker;
  }

  template <class WalkerClass>
  SceneObject& addWaypoint(const WalkerClass& /*walker*/, Spot spot) {
    SceneObject& waypoint = object_.addChild("Waypoint", place(spot));
    waypoint.add<SphereCollider>(kWaypointRadius, Vec3(), Solidity::Trigger);
    waypoint.add<WalkerWaypoint<WalkerClass>>();
    return waypoint;
  }

  struct Shared {
    Spot start;
    Ref<SceneObject> approach;
    Ref<SceneObject> vestibule;
    Ref<SceneObject> row;
    int walkers = 0;
  };

  SceneObject& object_;
  const PlatformPlan& plan_;
  Random& random_;
  std::array<Shared, kWalkerClasses> shared_;
  int rows_ = 0;
};

using AddWalker = void (Queue::*)();
/// The classes of those who wait at a door, from its place in the row of doors and how many wait there.
using Lineup = std::vector<int> (*)(int door, int walkers);

/// Each of a different class.
std::vector<int> alightingLineup(int door, int walkers) {
  const int firstMember = kWalkerClasses - walkers - door % (kWalkerClasses - walkers + 1);
  std::vector<int> members(static_cast<std::size_t>(walkers));
  std::iota(members.begin(), members.end(), firstMember);
  return members;
}

/// Two of a class at each door, who keep apart as they go in; the third class walks straight and comes alone.
std::vector<int> boardingLineup(int door, int walkers) {
  constexpr int kLineups[][kWalkerClasses - 1] = {{0, 0, 1}, {1, 1, 3}, {3, 3, 2}, {0, 0, 2}};
  const auto& lineup = kLineups[door % std::size(kLineups)];
  return {lineup, lineup + std::min(walkers, kWalkerClasses - 1)};
}

SceneObject& addGroup(SceneObject& parent, const char* name, const PlatformPlan& plan, int count, Random random,
                      const AddWalker (&members)[kWalkerClasses], Lineup lineup) {
  SceneObject& group = parent.addInactiveChild(name, plan.middle.position, plan.middle.rotation);
  group.add<DoorQueues>().reach = plan.length / 2;
  const int doors = (count + kWalkerClasses - 2) / (kWalkerClasses - 1);
  for (int door = 0; door < doors; ++door) {
    // From the front, where the cameras are: the first door has the most walkers and the longest walks.
    const float along = plan.length * (0.5f - (door + 0.5f) / doors);
    Queue queue(group.addChild("Door", kForward * along), plan, random);
    const int walkers = count / doors + (door < count % doors ? 1 : 0);
    for (const int member : lineup(door, walkers)) (queue.*members[member])();
  }
  return group;
}

}  // namespace

SceneObject& addWaitingCrowd(SceneObject& parent, const PlatformPlan& plan, int count) {
  constexpr Stance kStances[] = {Stance::Standing, Stance::Standing, Stance::OnPhone, Stance::HandsBehind,
                                 Stance::OnPhone,  Stance::Standing, Stance::Waving};
  SceneObject& crowd = parent.addChild("StaticPassengers", plan.middle.position, plan.middle.rotation);
  Random random(plan.seed * 3ULL);
  MeshBuilder mesh;
  MeshBuilder far;
  for (int index = 0; index < count; ++index) {
    const float along = plan.length * ((index + random.range(0.12f, 0.88f)) / count - 0.5f);
    const float across = kPlatformEdge + plan.depth * random.range(0.78f, 0.96f);
    const float heading = -90 * plan.side + random.range(-60, 60);
    const Vec3 place{across * plan.side, kFloorHeight, along};
    const Vec3 size(random.range(0.92f, 1.03f));
    const Stance stance = random.pick(kStances);
    const std::uint32_t seed = random.next();
    {
      const auto placed = mesh.at(place, {0, heading, 0}, size);
      mesh.append(posedPerson(seed, stance));
    }
    {
      const auto placed = far.at(place, {0, heading, 0}, size);
      far.append(posedPerson(seed, stance, Attire::Everyday, true));
    }
    if ((index + 1) % kPeoplePerCrowdMesh != 0 && index + 1 != count) continue;
    const std::shared_ptr<Mesh> people = mesh.build();
    const std::shared_ptr<Mesh> farPeople = far.build();
    people->letGoOnceUploaded();
    farPeople->letGoOnceUploaded();
    auto& renderer = crowd.addChild("Waiting").add<MeshRenderer>(people);
    renderer.lods = {{kCrowdFarFrom, farPeople}, {kCrowdVisibleDistance, nullptr}};
    // Round parts with fewer sides cast the same shadow.
    renderer.shadowMesh = farPeople;
  }
  return crowd;
}

SceneObject& addBoardingGroup(SceneObject& parent, const PlatformPlan& plan, int count) {
  return addGroup(parent, "PassengersEnter", plan, count, Random(plan.seed * 3ULL + 1),
                  {&Queue::addBoarding<1>, &Queue::addBoarding<2>, &Queue::addBoarding<3>, &Queue::addBoarding<4>},
                  boardingLineup);
}

SceneObject& addAlightingGroup(SceneObject& parent, const PlatformPlan& plan, int count) {
  return addGroup(parent, "PassengersExit", plan, count, Random(plan.seed * 3ULL + 2),
                  {&Queue::addAlighting<1>, &Queue::addAlighting<2>, &Queue::addAlighting<3>, &Queue::addAlighting<4>},
                  alightingLineup);
}

}  // namespace lumbreck
