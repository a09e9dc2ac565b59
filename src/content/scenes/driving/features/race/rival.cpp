/*
 * Puts the rival on its track and lays the invisible markers that steer it. The engine carries a
 * trigger box, and its rules react to the tags of the markers it meets: speed is lost, regained or
 * cut to a stop by placing markers, not by calling the train. Those rules and the race manager are
 * tied together in addRival, so the manager must exist first.
 */
#include "content/scenes/driving/features/race/rival.h"

#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/physics/rigid_body.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/race/race_manager.h"
#include "game/world/race/race_markers.h"

namespace lumbreck {
namespace {

constexpr int kRivalCars = 4;
constexpr Vec3 kEngineBoxSize{2.8f, 3, kCarLength};
constexpr Vec3 kEngineBoxCenter{0, 2, 0};
/// A stopping rival keeps each speed for this long, and comes to the stop at no less than a crawl.
constexpr float kBrakingStepSeconds = 0.9f;
constexpr float kCrawlSpeed = 2;

}  // namespace

RaceTrainCol& makeRacer(const Consist& train) {
  SceneObject& engine = train.body(0);
  engine.add<RigidBody>(Motion::Kinematic);
  engine.add<BoxCollider>(kEngineBoxSize, kEngineBoxCenter, Solidity::Trigger);
  return engine.add<RaceTrainCol>();
}

RaceTrainCol& addRival(const LevelContext& level, racemanager& race, TrainKind kind, TrackId track, float frontAt) {
  const AiTrain train = addAiTrain(level, level.trainStart(track, frontAt), kind, kRivalCars);
  race.Aitrain = train.root;

  SceneObject& engine = train.consist.body(0);
  engine.setTag(std::string(kAiTrainTag));
  engine.add<AitraintrafficControler>().RaceManagerScript = race;
  auto& rules = engine.add<AiTrainCollision>();
  rules.trainAIMangr = train.root;
  rules.onSpeedUpMarker.subscribe(race, &racemanager::SpeedUpAiTrain);
  return makeRacer(train.consist);
}

SceneObject& addRivalMarker(const LevelContext& level, TrackId track, std::string tag, float at, float length) {
  SceneObject& marker = level.addTriggerOn(track, "RivalMarker", std::move(tag), at, length);
  // Keeps the marker under `props`, where RivalSignal searches for speedbrakers.
  marker.setParent(level.props);
  return marker;
}

// Works backwards from the stop, spacing the speedbrakers by the speed held between them. If a
// bump took off 5, a rival at 20 would get (20 - 2) / 5, so 3 of them: 4.5 m before the stop, then
// 13.5 m, then 27 m, for speeds of 5, 10 and 15. Rounding down keeps the last speed at or above
// the crawl; a speed below it adds none.
void addRivalStop(const LevelContext& level, TrackId track, float at, float speed) {
  addRivalMarker(level, track, "trainstopsingnal", at);
  for (int bumps = static_cast<int>((speed - kCrawlSpeed) / racemanager::kBumpLoss); bumps > 0; --bumps) {
    at -= (speed - static_cast<float>(bumps) * racemanager::kBumpLoss) * kBrakingStepSeconds;
    addRivalMarker(level, track, "speedbraker", at);
  }
}

}  // namespace lumbreck
