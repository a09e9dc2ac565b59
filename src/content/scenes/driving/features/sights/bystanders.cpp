// {"at": 700, "onlookers": "left"}   people who watch the train go by, a different party each time
// {"at": 700, "strollers": "left"}   people who walk up and down a path beside the line
#include "content/modelling/mesh_builder.h"
#include "content/models/people/people.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/events/scene_switches.h"
#include "game/world/movers/simple_movers.h"

namespace lumbreck {
namespace {

// Both sights here work in two steps: `plan` reserves level ground beside the line, and `build`
// puts people on it, taking the spot again from the same offset so that ground and people match.
// Onlookers are still figures, merged into one mesh for a whole party. Strollers are separate
// animated people who patrol between waypoints. Their looks are drawn from the level's seed and
// `at`, so loading a level again makes the same people.
constexpr float kSightDistance = 220;

class Onlookers final : public Sight {
 public:
  explicit Onlookers(const Json& json) : Sight(json, "onlookers") {}

  void plan(LevelPlan& plan) override {
    plan.scenery.clearAreas.push_back({beside(plan.layout, kOffset), {8, 16}, ClearArea::Ground::Level});
  }

  void build(LevelContext& level) override {
    SceneObject& place = level.addMarker("Onlookers", beside(level.layout, kOffset));
    Random random(level.file.seed + static_cast<std::uint32_t>(at));
    // One generator serves the whole loop, so each party carries on from the draws of the one
    // before and comes out different. They are all inactive children when the component gets them.
    for (Ref<SceneObject>& party : place.add<StaticPassangerActive>().StaticPassangersActiveNo) {
      party = place.addInactiveChild("Party");
      party->add<MeshRenderer>(drawParty(random)).lods = {{kSightDistance, nullptr}};
    }
  }

 private:
  static constexpr float kOffset = 8;

  std::shared_ptr<Mesh> drawParty(Random& random) const {
    // Waving is listed twice so that it has two chances in four.
    constexpr std::array kStances{Stance::Waving, Stance::Waving, Stance::OnPhone, Stance::HandsBehind};
    MeshBuilder mesh;
    for (int person = random.rangeInt(3, 6); person > 0; --person) {
      // `person` counts down to 1, which also spaces the row: person 3 stands level with the
      // marker, person 1 at 1.3 * (1 - 3) = -2.6 m.
      const Vec3 spot{random.range(-1, 1), 0, 1.3f * static_cast<float>(person - 3)};
      // They look down the line, at the train that is coming.
      const auto placed = mesh.at(spot, {0, -signOf(side) * random.range(115, 155), 0});
      mesh.append(posedPerson(random.next(), random.pick(kStances)));
    }
    return mesh.build();
  }
};

class Strollers final : public Sight {
 public:
  explicit Strollers(const Json& json) : Sight(json, "strollers") {}

  void plan(LevelPlan& plan) override {
    plan.scenery.clearAreas.push_back({beside(plan.layout, kOffset), {7, kPathLength + 6}, ClearArea::Ground::Level});
  }

  void build(LevelContext& level) override {
    SceneObject& path = level.addMarker("Footpath", beside(level.layout, kOffset));
    MeshBuilder gravel;
    // The box is 0.4 m thick and centred 0.2 m under `kPathLift`, so its top is at the height of
    // the waypoints.
    gravel.paint(rgb(0xc9b794)).bevelBox({0, kPathLift - 0.2f, 0}, {3, 0.4f, kPathLength}, 0.12f);
    path.add<MeshRenderer>(gravel.build()).castsShadows = false;
    for (const int walker : {-1, 0, 1}) {
      SceneObject& person = addPerson(path, level.file.seed + static_cast<std::uint32_t>(at) + walker);
      person.get<Animator>()->setBool("Walk", true);
      auto& patrol = person.add<PedestrianPatrolPingPong>();
      patrol.walkSpeed = kPersonWalkSpeed;
      patrol.waitTimeAtWaypoint = 0;
      // Walkers -1, 0 and 1 get 20, -17 and 14 m. The different lengths keep them from turning
      // together, and the minus sign swaps the middle one's waypoints, so that it sets out the
      // other way.
      const float reach = (kPathLength / 2 - 2 - 3 * static_cast<float>(walker + 1)) * (walker == 0 ? -1.f : 1.f);
      for (const float end : {-reach, reach}) {
        patrol.waypoints.emplace_back(path.addChild("Waypoint", {0.9f * static_cast<float>(walker), kPathLift, end}));
      }
    }
  }

 private:
  static constexpr float kOffset = 9;
  static constexpr float kPathLength = 44;
  static constexpr float kPathLift = 0.08f;
};

}  // namespace

FeaturePtr readOnlookers(const Json& entry) { return std::make_unique<Onlookers>(entry); }
FeaturePtr readStrollers(const Json& entry) { return std::make_unique<Strollers>(entry); }

}  // namespace lumbreck
