// {"at": 740, "station": "Harrow Cross", "side": "left", "final": true}
//
// `at` is where the middle of the engine should stand. The first station is the start, unless the level has started
// already; one station between may be a stop, and the others are marked "stops": false.
#include <utility>

#include "content/models/people/platform_people.h"
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/stop_zone.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/world/events/scene_switches.h"

namespace lumbreck {
namespace {

/// From the stopping place, so that every door is at the platform wherever in the stop zone the train stands.
constexpr float kPlatformBehind = 98;
constexpr float kPlatformAhead = 42;
// With the plan's length of five pitches, this puts the platform from 4.5 car pitches behind the
// engine's middle to half a pitch ahead of it.
constexpr float kTrainMiddleBehind = 2 * kCarPitch;
constexpr float kViewSwingDistance = 230;
constexpr float kWarningBoardDistance = 220;

// The constructor reads the role that the entry asks for, and plan() may still turn it into the
// start. build() goes by the role that plan() left, so it has to run afterwards.
class Station final : public LevelFeature {
 public:
  explicit Station(const Json& json) : LevelFeature(json), name_(json["station"].asString()) {
    json.allowOnly({"at", "station", "side", "final", "stops", "fullStop"});
    if (json.has("side")) side_ = readSide(json["side"]);
    // "final" is read after "stops", so an entry with "stops": false and "final": true is the
    // final station.
    if (!json["stops"].asBool(true)) role_ = Role::Passed;
    if (json["final"].asBool(false)) role_ = Role::Final;
    hasFullStop_ = json["fullStop"].asBool(false);
  }

  void plan(LevelPlan& plan) override {
    checkSite(plan.layout);
    plan.scenery.stations.push_back({name_, plan.layout.stretchOfPlayerWay(from(), to()), side_});
    // Features are planned in file order. Of three stations with neither mark, in a level not yet
    // started, the first becomes the start, the second the stop on the way, and the third is
    // refused below.
    if (role_ == Role::Intermediate && !plan.start) {
      role_ = Role::Start;
      plan.start = at;
      plan.startSide = side_;
    }
    // The exchange runs only for a station that is still Intermediate. The start has just changed
    // its role, so it does not use up the one stop.
    if (role_ == Role::Intermediate && std::exchange(plan.hasIntermediateStop, true)) {
      entry["station"].fail("is a second stop on the way; a level may have one");
    }
    if (role_ == Role::Final) plan.finish = at;
  }

  void build(LevelContext& level) override {
    addCrowds(level);
    // With a start at 100, a station at 740 gets its gate at 510, but one at 300 would need it at
    // 70, behind the train, and gets none.
    if (at - kViewSwingDistance > level.start) {
      keepStaticViewClearOf(side_, level.cameras, level.addGate("ViewSwing", "", at - kViewSwingDistance));
    }
    switch (role_) {
      // Takes the place of the empty NoPassengers object that addDrivingCameras() put here.
      case Role::Start: level.cameras.EnterPassanger = addBoardingGroup(level.props, platform(level)); break;
      case Role::Intermediate: buildIntermediateStop(level); break;
      case Role::Final: buildFinalStop(level); break;
      case Role::Passed: break;
    }
  }

 private:
  enum class Role { Start, Intermediate, Final, Passed };

  float from() const { return at - kPlatformBehind; }
  float to() const { return at + kPlatformAhead; }

  void checkSite(const TrackLayout& layout) const {
    // The range is tested first, so that the alignment is not asked about places off the route.
    // The two offsets differ if the player's way ends the platform in another lane than it began.
    if (from() < 0 || to() > layout.alignment().length() || !layout.alignment().isStraightAndLevel(from(), to()) ||
        layout.playerOffset(from()) != layout.playerOffset(to())) {
      entry["at"].fail("needs straight, level track from 98 m before to 42 m after");
    }
    // Lanes count up to the right, and the side's own number serves as the step to the next lane.
    const int platformLane = layout.playerLane(at) + static_cast<int>(side_);
    for (const float place : {from(), at, to()}) {
      if (layout.trackIn(platformLane, place)) entry["side"].fail("another track lies where the platform would be");
    }
  }

  PlatformPlan platform(const LevelContext& level) const {
    return {.middle = level.pose(at - kTrainMiddleBehind),
            .side = signOf(side_),
            .length = 5 * kCarPitch,
            .seed = level.file.seed + static_cast<std::uint32_t>(at)};
  }

  /// Other people wait each time the level is played.
  void addCrowds(const LevelContext& level) const {
    SceneObject& crowds = level.props.addChild("Crowds");
    PlatformPlan plan = platform(level);
    // Each crowd is written straight into the component's slot. Only this copy of the plan has its
    // seed raised, so the boarding and alighting groups keep the station's.
    for (Ref<SceneObject>& crowd : crowds.add<StaticPassangerActive>().StaticPassangersActiveNo) {
      crowd = addWaitingCrowd(crowds, plan);
      ++plan.seed;
    }
  }

  StopZone addStop(LevelContext& level, std::string tag) const {
    addNoticeBoard(level.props, level.linesidePose(at - kWarningBoardDistance), name_, rgb(0x1f3f66), kWhite);
    return addStopZone(level, std::move(tag), at, hasFullStop_);
  }

  void buildIntermediateStop(LevelContext& level) const {
    GameMaster& master = level.master;
    const StopZone stop = addStop(level, "StopPointMulti");
    master.StationDistinationPointMulti = stop.zone;
    master.stationfullstopmulti = stop.fullStop;
    master.MissionFailedColliderMulti = stop.overrun;
    master.EnterPassangerMulti = addBoardingGroup(level.props, platform(level));
    master.ExitPassangerMulti = addAlightingGroup(level.props, platform(level));
    master.ExitCamera0 = addPlatformCamera(level.train.engine(), "StationCamera", side_);
  }

  void buildFinalStop(LevelContext& level) const {
    GameMaster& master = level.master;
    const StopZone stop = addStop(level, "StopPoint");
    master.StationDistinationPoint = stop.zone;
    master.stationfullstop = stop.fullStop;
    master.PassangerExit = addAlightingGroup(level.props, platform(level));
    // The exit camera was built for the side the level starts on, which need not be this
    // platform's.
    aimExitCamera(level.cameras, side_);
  }

  std::string name_;
  TrackSide side_ = TrackSide::Right;
  Role role_ = Role::Intermediate;
  bool hasFullStop_ = false;
};

}  // namespace

FeaturePtr readStation(const Json& entry) { return std::make_unique<Station>(entry); }

}  // namespace lumbreck
