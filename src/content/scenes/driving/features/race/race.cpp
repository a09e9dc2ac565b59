// {"at": 130, "race": "steam", "finish": 2240, "pace": 5, "paceSeconds": 2}
//
// The grid, the rival on a track of its own to the left, and the finish. `at` is where the middle of the player's
// engine stands.
#include "content/models/race/race_course.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/features/race/race_screen.h"
#include "content/scenes/driving/features/race/rival.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/missions/game_master.h"
#include "game/train/train_move.h"
#include "game/world/race/race_displays.h"
#include "game/world/race/race_manager.h"

namespace lumbreck {
namespace {

constexpr int kRivalLane = -1;
constexpr float kGantrySpan = kLaneSpacing + 2 * 3.6f;
/// From the middle of the player's engine, so that the lights are in view from the cab too.
constexpr float kLightsAhead = 30;
/// From the middle of the course to the front of a stand, and the ground that is kept free for the stands.
constexpr float kStandOffset = kGantrySpan / 2 + 2.4f;
constexpr float kArenaWidth = 2 * (kStandOffset + kGrandstandSize.x + 3);
constexpr float kArenaReach = 50;
constexpr float kRankMarkerSpacing = 12;
constexpr float kShortestCourse = 300;
constexpr float kRunOut = 200;
constexpr float kRivalRunOut = 130;
constexpr float kFastestPace = 10;
constexpr float kLongestHeadStart = 400;
/// In the finish gantry's space: it sees the winner come out from under the banner.
constexpr Viewpoint kFinishView{{7.5f, 4.2f, 43}, {-1, 4.6f, 0}, 36};
constexpr float kFinishViewDepth = 2;
constexpr float kCueVolume = 0.7f;
constexpr float kCrowdVolume = 0.8f;

class Race final : public LevelFeature {
 public:
  explicit Race(const Json& json)
      : LevelFeature(json), rival_(readTrainKind(json["race"])), finish_(json["finish"].asFloat()) {
    json.allowOnly(
        {"at", "race", "finish", "pace", "paceSeconds", "restartPace", "restartSeconds", "headStart", "taught"});
    if (json.has("headStart")) headStart_ = json["headStart"].asFloatIn(0, kLongestHeadStart);
  }

  void layTrack(TrackLayout& layout) override {
    const float end = layout.alignment().length();
    if (finish_ < at + headStart_ + kShortestCourse || finish_ + kRunOut > end) {
      entry["finish"].fail("must lie 300 m after both trains and 200 m before the end of the route");
    }
    if (layout.trackIn(kRivalLane, at)) entry["race"].fail("needs the lane on the left for the rival");
    rivalTrack_ = layout.add({.keys = {{0, kRivalLane}, {end, kRivalLane}}, .name = std::string(kRivalTrackName)});
  }

  void plan(LevelPlan& plan) override {
    if (plan.start) entry["race"].fail("comes after the level's start");
    plan.start = at;
    // The view then runs along the outside of the player's train, not over the rival's roof.
    plan.startSide = TrackSide::Left;
    plan.finish = finish_;
    clearArena(plan, at + kLightsAhead, entry["at"]);
    clearArena(plan, finish_, entry["finish"]);
  }

  void build(LevelContext& level) override {
    racemanager& race = addManager(level);
    addRankDisplay(level, addRival(level, race, rival_, rivalTrack_, at + kCarLength / 2 + headStart_));
    // Both trains must meet every marker, so the first lies ahead of both.
    for (float place = at + headStart_ + kCarLength; place < finish_; place += kRankMarkerSpacing) {
      level.addGate("RankMarker", "points", place);
    }
    addStart(level);
    addFinish(level, race);
    // Nobody boards, so the doors stay shut.
    level.master.doorAnimators = {};
    level.master.OpenDoorBtn = nullptr;
  }

 private:
  static Pose courseMiddle(const TrackLayout& layout, float place) {
    return layout.alignment().pose(place, kRivalLane * kLaneSpacing / 2);
  }

  static void clearArena(LevelPlan& plan, float place, const Json& field) {
    if (!plan.layout.alignment().isStraightAndLevel(place - kArenaReach, place + kArenaReach) ||
        plan.layout.playerOffset(place) != 0) {
      field.fail("needs the player's first lane, straight and level for 50 m either side of the gantry");
    }
    Pose ground = courseMiddle(plan.layout, place);
    ground.position.y -= kGroundBelowRail;
    plan.scenery.clearAreas.push_back({ground, {kArenaWidth, 2 * kArenaReach}, ClearArea::Ground::Level});
  }

  /// One on each side, with their middles that far past the gantry.
  static void addStands(const LevelContext& level, SceneObject& gantry, float ahead) {
    for (const float side : {-1.f, 1.f}) {
      const Vec3 place{side * kStandOffset, -kGroundBelowRail, ahead};
      SceneObject& stand = gantry.addChild("Grandstand", place, euler(0, side > 0 ? 0 : 180, 0));
      addGrandstand(stand, level.file.seed + static_cast<std::uint32_t>(length(stand.position())));
    }
  }

  racemanager& addManager(const LevelContext& level) const {
    SceneObject& line = level.addGate("FinishLine", "", finish_);
    line.setParent(level.props);
    auto& race = line.add<racemanager>();
    race.TrainManagerObj = level.train.root;
    race.NewTrainMsg = addRaceNotice(level, "Faster trains wait in the garage");
    if (entry.has("pace")) race.AitrainSpeed = entry["pace"].asFloatIn(1, kFastestPace);
    race.StartSpeedelay = entry["paceSeconds"].asFloat(race.StartSpeedelay);
    race.AitrainTrafficLight = entry["restartPace"].asFloat(race.AitrainSpeed);
    race.Speedelay = entry["restartSeconds"].asFloat(race.StartSpeedelay);
    return race;
  }

  void addStart(const LevelContext& level) const {
    SceneObject& gantry = level.addMarker("StartGantry", courseMiddle(level.layout, at + kLightsAhead));
    const StartGantryModel model = addStartGantry(gantry, kGantrySpan);
    addStands(level, gantry, 0);
    sounds::addPlacedLoop(gantry, sounds::kCrowdLoop, kCrowdVolume);

    auto& lights = gantry.add<StartLights>();
    lights.train = level.train.move;
    lights.redLamps = model.redLamps;
    lights.greenLamps = model.greenLamps;
    lights.countSound = sounds::addSource(gantry.addChild("Count"), sounds::kRaceCount, kCueVolume);
    lights.goSound = sounds::addSource(gantry.addChild("Go"), sounds::kRaceGo, kCueVolume);
    RacingtrainReadyMsg& countdown = addCountdown(level);
    countdown.onCount.subscribe(lights, &StartLights::count);
    countdown.onGo.subscribe(lights, &StartLights::go);
    // The guard's whistle belongs to the start.
    countdown.onGo.subscribe(level.master, &GameMaster::DoorsClosedAll);
    if (entry["taught"].asBool(false)) addStartLesson(level);
  }

  void addFinish(const LevelContext& level, racemanager& race) const {
    SceneObject& gantry = level.addMarker("FinishGantry", courseMiddle(level.layout, finish_));
    SceneObject& confetti = addFinishGantry(gantry, kGantrySpan);
    addStands(level, gantry, -kGrandstandSize.y / 4);
    sounds::addPlacedLoop(gantry, sounds::kCrowdLoop, kCrowdVolume);
    level.addDestination(gantry);
    level.addGate("WinnersMarker", "Racewin", finish_);
    level.addTrigger("RunOut", "autostoptrain", finish_ + 1);
    // With no steps before it: how fast the rival comes is not known here, and it is out of the picture by then.
    addRivalStop(level, rivalTrack_, finish_ + kRivalRunOut, 0);

    // A win holds every other sound still.
    SceneObject& cheer = sounds::addSoundObject(gantry, "Cheer", sounds::kRaceWon);
    cheer.get<AudioSource>()->ignoreListenerPause = true;
    cheer.get<AudioSource>()->ignoreListenerVolume = true;
    for (SceneObject* shown :
         {&confetti, &cheer, &addLevelCamera(gantry, "FinishCamera", kFinishView, kFinishViewDepth)}) {
      race.onPlayerFirst.subscribe(*shown, &SceneObject::setActive, true);
    }
  }

  TrainKind rival_;
  float finish_;
  float headStart_ = 0;
  TrackId rivalTrack_ = 0;
};

}  // namespace

FeaturePtr readRace(const Json& entry) { return std::make_unique<Race>(entry); }

}  // namespace lumbreck
