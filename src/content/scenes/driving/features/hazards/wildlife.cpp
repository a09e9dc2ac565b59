// {"at": 1300, "wildlife": "camels", "hitChance": 0.4}
//
// From there a herd races the train over open ground on its left, and cuts across unless the horn scares it off.
#include "content/modelling/mesh_builder.h"
#include "content/models/animals/animals.h"
#include "content/scenery/lineside.h"
#include "content/scenery/props/props.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"

namespace lumbreck {
namespace {

/// The open ground, which a train at full speed has not left by the time the encounter is over.
constexpr float kPlainBefore = 30;
constexpr float kPlainAfter = 250;
constexpr float kPlainLeft = 30;
constexpr float kPlainRight = 20;
constexpr Vec3 kZoneSize{4, 10, 40};
constexpr float kBoardDistance = 60;
constexpr int kTufts = 260;
constexpr float kTuftsFromTrack = 4;

/// Slow enough that a fast train whose brakes come too late does meet the herd.
constexpr float kCrossingSpeed = 4.5f;
constexpr float kRunClipSpeed = 0.9f;
/// From an engine's front axle to its buffers.
constexpr float kNoseLength = 2.8f;

/// The first burst is the cloud out of which the animal comes.
ParticleSettings hoofDust(Color ground) {
  return {.burst = 16,
          .maxParticles = 60,
          .playOnEnable = false,
          .shapeSize = {0.8f, 0.2f, 1.6f},
          .shapeCenter = {0, 0.35f, -0.5f},
          .direction = {0, 0.45f, 1},
          .spreadDegrees = 25,
          .speed = {2, 4},
          .lifetime = {0.9f, 1.5f},
          .drag = 1.5f,
          .size = {1.1f, 1.7f},
          .growth = 3,
          .startColor = lerp(ground, kWhite, 0.45f).withAlpha(0.75f),
          .fadeOut = 0.75f,
          .nearFade = 3};
}

class Wildlife final : public LevelFeature {
 public:
  explicit Wildlife(const Json& json)
      : LevelFeature(json), species_(json["wildlife"].asOneOf<Species>({"deer", "cows", "sheep", "camels", "horses"})) {
    json.allowOnly({"at", "wildlife", "hitChance"});
  }

  void plan(LevelPlan& plan) override {
    requirePlainLine(*this, plan.layout, kBoardDistance, kPlainAfter);
    if (!plan.layout.alignment().isStraightAndLevel(at - kPlainBefore, at + kPlainAfter)) {
      entry["at"].fail("needs straight, level line from 30 m before to 250 m after");
    }
    if (species_ == Species::Camel && plan.scenery.landscape != Landscape::Desert) {
      entry["wildlife"].fail("may be camels only in the desert");
    }
    palette_ = &paletteOf(plan.scenery.landscape, plan.scenery.seed);
    line_ = plan.layout.playerPose(at);
    const Vec3 middle = line_.at({(kPlainRight - kPlainLeft) / 2, -kGroundBelowRail, (kPlainAfter - kPlainBefore) / 2});
    const Vec2 size{kPlainLeft + kPlainRight, kPlainBefore + kPlainAfter};
    plan.scenery.clearAreas.push_back({{middle, line_.rotation}, size, ClearArea::Ground::Level});
  }

  void build(LevelContext& level) override {
    addNoticeBoard(level.props, level.linesidePose(at - kBoardDistance), "WILDLIFE", kWarningYellow, kIron);
    SceneObject& site = level.addMarker("WildlifeEncounter", line_);
    addFooting(site);
    addTufts(level);

    auto& encounter = site.add<Career07WildlifeEncounter>();
    encounter.master = level.master;
    encounter.greenBeltZone = site.add<BoxCollider>(kZoneSize, kForward * (kZoneSize.z / 2), Solidity::Trigger);
    encounter.noseLength = kNoseLength;
    encounter.crossSpeed = kCrossingSpeed;
    encounter.runClipSpeed = kRunClipSpeed;
    if (entry.has("hitChance")) encounter.crossingHitChance = entry["hitChance"].asFloatIn(0, 1);
    for (int index = 0; index < HerdFormation::kLargestHerd; ++index) {
      SceneObject& animal = addAnimal(site, species_, level.file.seed + index);
      encounter.animals.emplace_back(animal);
      encounter.runningDust.emplace_back(animal.addChild("Dust").add<ParticleSystem>(hoofDust(palette_->ground[0])));
    }
  }

 private:
  /// The track has no collider of its own for the hooves to find.
  static void addFooting(SceneObject& site) {
    MeshBuilder bed;
    bed.sweep({{-3, -0.9f}, {-1.7f, -0.15f}, {1.7f, -0.15f}, {3, -0.9f}}, {Vec3(), kForward * kPlainAfter},
              {.closed = false});
    site.addChild("Footing").add<MeshCollider>(bed.build());
  }

  /// Low enough to run through, and they show how fast the ground goes by.
  void addTufts(const LevelContext& level) const {
    Random random(level.file.seed);
    PropBatch tufts(*palette_);
    for (int tuft = 0; tuft < kTufts; ++tuft) {
      const Vec3 place{random.range(-kPlainLeft, kPlainRight), 0, random.range(-kPlainBefore, kPlainAfter)};
      const float heading = random.range(0, 360);
      const float scale = random.range(0.7f, 1.4f);
      const TrackSpan tracks = tracksAcross(level.layout, at + place.z);
      if (place.x > tracks.left - kTuftsFromTrack && place.x < tracks.right + kTuftsFromTrack) continue;
      tufts.add(Prop::Tuft, tuft, level.scenery.onGround(line_.at(place)), heading, scale);
    }
    tufts.attachTo(level.props);
  }

  Species species_;
  const Palette* palette_ = nullptr;
  /// On the player's track, where the herd shows up.
  Pose line_;
};

}  // namespace

FeaturePtr readWildlife(const Json& entry) { return std::make_unique<Wildlife>(entry); }

}  // namespace lumbreck
