// {"at": 1100, "rivalBump": true}                       the rival loses speed there
// {"at": 1500, "rivalSignal": 12}                       it waits there for that many seconds
// {"at": 700, "rivalSiding": true}                      a siding off its track, whose points it sets as it comes
// {"at": 1900, "booster": true}                         when the player gets there, the rival takes up 21 m/s
// {"at": 900, "backmarker": "freight", "until": 1500}   a slow third train to overtake, on the right
#include "content/models/race/race_course.h"
#include "content/scenery/lineside.h"
#include "content/scenery/palette.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/features/race/race_screen.h"
#include "content/scenes/driving/features/race/rival.h"
#include "content/scenes/driving/level/level_context.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/events/scene_switches.h"
#include "game/world/race/ai_race_train.h"
#include "game/world/race/race_manager.h"
#include "game/world/race/race_markers.h"
#include "kits/spline/control_point.h"

namespace lumbreck {
namespace {

constexpr float kNoticeSeconds = 3;

/// Something that happens in the level's race, and so must come after its start.
class RaceEvent : public LevelFeature {
 public:
  // The lookup goes by name, so the race's own layTrack must already have added the rival's track;
  // otherwise the event fails on its "at". An override has to call this first, since `rivalTrack`
  // holds a mere 0 until then.
  void layTrack(TrackLayout& layout) override {
    const std::optional<TrackId> track = layout.trackNamed(kRivalTrackName);
    if (!track) entry["at"].fail("must come after the start of a \"race\"");
    rivalTrack = *track;
  }

 protected:
  RaceEvent(const Json& json, std::initializer_list<std::string_view> keys) : LevelFeature(json) {
    json.allowOnly(keys);
  }

  // Race::addManager hangs the finish line, which carries the manager, under `props`, and this
  // search relies on that. The race must therefore be built before an event that calls this.
  static racemanager& raceOf(const LevelContext& level) {
    return *level.props.findInTree<racemanager>(Include::Inactive);
  }

  /// On the far side of the rival's track.
  Pose besideRival(const TrackLayout& layout, float place) const {
    // Offsets grow to the right, so subtracting moves further left, away from the player's lane.
    return layout.alignment().pose(place, layout.track(rivalTrack).offset(place) - kLinesideOffset);
  }

  TrackId rivalTrack = 0;
};

class RivalBump final : public RaceEvent {
 public:
  explicit RivalBump(const Json& json) : RaceEvent(json, {"at", "rivalBump"}) {}

  // The marker's tag is what slows the rival; the bump and the board are what the player sees of
  // it. RivalSignal counts the same tag to work out the rival's speed, so renaming it in one place
  // would upset the braking distances.
  void build(LevelContext& level) override {
    addRivalMarker(level, rivalTrack, "speedbraker", at);
    addSpeedBump(level.addMarker("SpeedBump", level.layout.pose(rivalTrack, at)));
    addNoticeBoard(level.props, besideRival(level.layout, at), "SLOW", kWarningYellow, kIron);
  }
};

class RivalSignal final : public RaceEvent {
 public:
  explicit RivalSignal(const Json& json)
      : RaceEvent(json, {"at", "rivalSignal"}), seconds_(json["rivalSignal"].asFloatIn(1, kLongestWait)) {}

  void build(LevelContext& level) override {
    const racemanager& race = raceOf(level);
    auto& rules = *race.Aitrain->findInTree<AiTrainCollision>(Include::Inactive);
    // GreenLight doubles as the sign that a signal has been built already, so it has to be tested
    // before this signal's lamp goes in.
    if (rules.GreenLight) entry["rivalSignal"].fail("is a second one; a race may have one");
    const SignalModel signal = addSignal(level.props, besideRival(level.layout, at + kSignalAhead));
    rules.GreenLight = signal.green;
    // The rival's rules put their red lamp out when they start, so it is lit as the race gets under way.
    rules.RedLight = signal.red;
    level.whenTrainReaches(level.start + kCarLength, [red = rules.RedLight] { red->setActive(true); });

    // The speed is worked out before the stop is laid. addRivalStop adds speedbrakers of its own,
    // which speedOnArrival would otherwise count as losses too.
    addRivalStop(level, rivalTrack, at, speedOnArrival(level, race));
    auto& wait = addRivalMarker(level, rivalTrack, "", at).add<RivalWait>();
    wait.waitSeconds = seconds_;
    // Half a car behind the stop is where the middle of the engine stands when its front touches
    // `at`. The marker stays inactive for now, since the rival would otherwise meet "trainspeedUp"
    // on its way in.
    wait.releaseMarker = addRivalMarker(level, rivalTrack, "trainspeedUp", at - kCarLength / 2);
    wait.releaseMarker->setActive(false);
  }

 private:
  static constexpr float kLongestWait = 60;
  static constexpr float kSignalAhead = 8;

  // Takes kBumpLoss off the full pace for each speedbraker built so far, wherever it lies: after
  // two bumps the result is kPaceSteps * AitrainSpeed - 2 * kBumpLoss. The stop beyond the finish
  // does not distort this, because Race passes a speed of 0 there and so gets no speedbrakers.
  static float speedOnArrival(const LevelContext& level, const racemanager& race) {
    float speed = racemanager::kPaceSteps * race.AitrainSpeed;
    for (const Ref<BoxCollider>& marker : level.props.findAllInTree<BoxCollider>(Include::Inactive)) {
      if (marker->object().hasTag("speedbraker")) speed -= racemanager::kBumpLoss;
    }
    return speed;
  }

  float seconds_;
};

class RivalSiding final : public RaceEvent {
 public:
  explicit RivalSiding(const Json& json) : RaceEvent(json, {"at", "rivalSiding"}) {}

  void layTrack(TrackLayout& layout) override {
    RaceEvent::layTrack(layout);
    if (at + kLength >= layout.alignment().length()) entry["at"].fail("leaves no room before the end of the route");
    const int lane = layout.track(rivalTrack).keys.front().lane;
    // With "at" 700 and the rival in lane -1, the siding leaves at 700, reaches lane -2 one
    // crossover length later and ends at 860.
    siding_ = layout.add({.keys = {{at, lane}, {at + kCrossoverLength, lane - 1}, {at + kLength, lane - 1}}});
  }

  void build(LevelContext& level) override {
    // The points still lie as the last shunter left them.
    auto& keeper = addRivalMarker(level, rivalTrack, "", at - kCrossoverLength).add<AutotrackSelector>();
    // The keeper's marker lies a crossover length before the points, so the rival meets it while
    // there is still time to set them. Until then `useJunction` leaves them set for the siding.
    keeper.path = level.tracks.switchAt(rivalTrack, at);
    keeper.path->useJunction = true;
    float place = at + kLength;
    for (const WagonKind kind : {WagonKind::Tank, WagonKind::Box, WagonKind::Container, WagonKind::Timber}) {
      // Stepping back before placing keeps the first wagon a full pitch short of the siding's end.
      // The place also serves as the wagon's seed, so the four differ but look the same on each
      // run.
      place -= kCarPitch;
      addWagon(level.addMarker("ParkedWagon", level.layout.pose(siding_, place)), kind, static_cast<int>(place));
    }
  }

 private:
  // Has to hold the crossover and four car pitches after it, or the wagons would stand across the
  // points.
  static constexpr float kLength = 160;

  TrackId siding_ = 0;
};

class Booster final : public RaceEvent {
 public:
  explicit Booster(const Json& json) : RaceEvent(json, {"at", "booster"}) {}

  void build(LevelContext& level) override {
    // The gate is met by the player, not the rival, so the player's rules need to know which train
    // to speed up. The strip on the rival's track is there for the eye: the sprint begins wherever
    // the rival happens to be.
    level.train.rules.AiTrainManagerMulti = {raceOf(level).Aitrain};
    level.addGate("Booster", "trainbooster", at);
    addBoosterStrip(level.addMarker("BoosterStrip", level.layout.pose(rivalTrack, at)));
    SceneObject& notice = addRaceNotice(level, "Your rival puts on a sprint!");
    notice.add<DelayOff>(kNoticeSeconds);
    level.whenTrainReaches(at, [notice = Ref(&notice)] { notice->setActive(true); });
  }
};

class Backmarker final : public RaceEvent {
 public:
  explicit Backmarker(const Json& json)
      : RaceEvent(json, {"at", "backmarker", "until"}), kind_(readTrainKind(json["backmarker"])) {}

  void build(LevelContext& level) override {
    const float until = entry["until"].asFloatIn(at, level.layout.alignment().length());
    const int lane = level.layout.playerLane(at) + 1;
    // Looks six car pitches back because the whole train stands behind `at`. Both ends must give
    // the same track, not merely some track in that lane, as the train stays on the one it starts
    // on.
    const std::optional<TrackId> track = level.layout.trackIn(lane, at - kCars * kCarPitch);
    if (!track || track != level.layout.trackIn(lane, until)) {
      entry["backmarker"].fail("needs a track on the right from 100 m before it to \"until\"");
    }
    SceneObject& root = level.props.addChild("Backmarker");
    const Consist train = addAiConsist(root, level.trainStart(*track, at), kind_, kCars);
    // Gives the engine the body and trigger box with which it can meet the stop marker at "until".
    // The returned counter is dropped, because the rank display compares the player with the rival
    // alone.
    makeRacer(train);
    auto& driver = root.add<AiRaceTrain>();
    driver.splineController = train.bodies;
    driver.Speed = kSpeed;
    // `counter` is static, so this reaches every AiRaceTrain at once. For "at" 900 the player sets
    // it off at 580.
    level.whenTrainReaches(at - kSetsOffBefore, [] { AiRaceTrain::counter = AiRaceTrain::kCruise; });
    level.addTriggerOn(*track, "BackmarkerStop", "RaceTrainStop", until).setParent(level.props);
  }

 private:
  static constexpr int kCars = 6;
  static constexpr float kSpeed = 14;
  /// While it is still too far off for its abrupt start to be seen.
  static constexpr float kSetsOffBefore = 320;

  TrainKind kind_;
};

}  // namespace

FeaturePtr readRivalBump(const Json& entry) { return std::make_unique<RivalBump>(entry); }
FeaturePtr readRivalSignal(const Json& entry) { return std::make_unique<RivalSignal>(entry); }
FeaturePtr readRivalSiding(const Json& entry) { return std::make_unique<RivalSiding>(entry); }
FeaturePtr readBooster(const Json& entry) { return std::make_unique<Booster>(entry); }
FeaturePtr readBackmarker(const Json& entry) { return std::make_unique<Backmarker>(entry); }

}  // namespace lumbreck
