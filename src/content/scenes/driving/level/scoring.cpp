#include "content/scenes/driving/level/scoring.h"

#include "content/scenes/driving/level/level_context.h"
#include "engine/core/text.h"
#include "engine/ui/box.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/missions/game_master.h"

namespace lumbreck {
namespace {

constexpr float kShortestTargetSeconds = 10;
constexpr float kLongestTargetSeconds = 3600;
/// Wider than the train, so that the pad's walls still show around it, and clear of the platform.
constexpr float kPadWidth = 3.25f;
/// The cards never grow past their drawn size, which is small on a canvas of 1920 × 1080.
constexpr float kCardMagnification = 1.4f;

/// Shows what a full-screen panel holds that many times larger, while the panel still covers just its parent.
void magnify(SceneObject& panel, float factor) {
  const Vec2 reach(0.5f / factor);
  ui::Box::of(panel).stretch(ui::kCenter - reach, ui::kCenter + reach);
  panel.setLocalScale(factor);
}

void makeRoomForCards(const GameMaster& master) {
  for (const Ref<SceneObject>& panel : {master.PausePanel, master.MissionFailed, master.MissionComplete}) {
    magnify(*panel, kCardMagnification);
  }
  // The prompt's own scale belongs to its animation.
  const Ref<SceneObject> prompt = master.RateUs_Panel->findChild("Card");
  SceneObject& holder = master.RateUs_Panel->addChild("Holder");
  magnify(holder, 1 / kCardMagnification);
  prompt->setParent(holder, Keep::Local);
}

/// Stars are kept by mode, so that those of "Cargo03" do not count for the career.
void setSeries(CareerMissionTracker& tracker, const LevelFile& file) {
  tracker.progressionMode = trimmed(file.name, "0123456789");
  tracker.prefabLevelId = file.id;
  for (const LevelRange mode :
       {kChallengeLevels, kCareerLevels, kCargoLevels, kRacingLevels, kForkliftLevels, kCraneLevels}) {
    if (!mode.contains(file.id)) continue;
    tracker.firstLevelId = mode.first;
    tracker.levelCount = mode.count();
    tracker.totalCareerMaxStars = kMostStars * mode.count();
  }
}

}  // namespace

bool isScored(const LevelFile& file) { return kCareerLevels.contains(file.id) || file.json["scored"].asBool(false); }

void addScoring(const LevelContext& level) {
  const LevelFile& file = level.file;
  if (!isScored(file)) return;
  SceneObject& owner = level.master.object();
  auto& timer = owner.add<CareerLevelTimer>();
  if (file.json.has("targetSeconds")) {
    timer.targetTimeSeconds = file.json["targetSeconds"].asFloatIn(kShortestTargetSeconds, kLongestTargetSeconds);
  }
  timer.failMissionOnTimeOut = file.json["failsWhenLate"].asBool(false);

  auto& tracker = owner.add<CareerMissionTracker>();
  tracker.enableForPrefabMode = true;
  tracker.includePassengerComfort = file.coaches > 0;
  setSeries(tracker, file);
  if (tracker.includePassengerComfort) owner.add<PassengerComfortManager>().forceEnable = true;
  makeRoomForCards(level.master);
}

void addParkingPad(const LevelContext& level, SceneObject& stop) {
  auto& zone = level.addMarker("ParkingZone", stop.pose()).add<PrecisionParkingZone>();
  zone.stopPoint = stop;
  zone.trackWidth = kPadWidth;
  zone.BuildHierarchy();
}

}  // namespace lumbreck
