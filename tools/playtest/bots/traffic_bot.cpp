#include "playtest/bots/traffic_bot.h"

#include <algorithm>

#include "content/scenes/traffic/traffic_level.h"
#include "engine/scene/scenes.h"
#include "game/modes/traffic/road_signals.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/modes/traffic/traffic_manager.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using traffic::kBoard;
using traffic::LevelPlan;
using traffic::TrafficManager;

/// No two taps are closer together than this.
constexpr float kTapSeconds = 0.55f;
/// A train is noticed this long before it reaches the board: a moment after its warning has come up.
constexpr float kNoticedSeconds = 2.4f;
/// A gate is closed this long before a train reaches its crossing, and stays so until the tail is this far beyond.
constexpr float kClosedAheadSeconds = 5.5f;
constexpr float kClearMetres = 4;

/// Until the train reaches `place`: 0 while it is passing, and infinite if it is not coming.
float secondsUntil(const LevelPlan::Train& plan, const SceneObject& train, const Course& track, Vec3 place) {
  if (!train.isActive()) return kInfinity;
  const TrainAiControllerzz& follower = *train.get<TrainAiControllerzz>();
  const auto& cars = follower.TrainManagerScript->Cars();
  const Vec3 lead = (follower.OnFarward ? cars.front() : cars.back())->Waggon->object().position() / kBoard.scale;
  const float beyond = std::max(kBoard.metresBeyondEdge(lead), 0.f);
  if (beyond - kCarLength / 2 > plan.speed * kNoticedSeconds) return kInfinity;

  const float nearest = track.nearest(lead).along;
  const float along = nearest + (nearest < track.length() / 2 ? -beyond : beyond);
  const float way = follower.OnFarward == plan.runsBackward ? -1 : 1;
  const float metres = (track.nearest(place).along - along) * way - kCarLength / 2;
  return metres < -plan.make.metres() - kClearMetres ? kInfinity : std::max(metres, 0.f) / plan.speed;
}

class GateKeeper {
 public:
  explicit GateKeeper(int level) : plan_(LevelPlan::load(level)), gates_(Scenes::findAll<traffic::trafficLight>()) {
    for (const tabletop::LinePlan& track : plan_.tracks) tracks_.push_back(track.course());
  }

  /// The most pressing gate that is not as it should be, or none.
  Ref<traffic::trafficLight> gateToTap() const {
    Ref<traffic::trafficLight> chosen;
    float soonest = kInfinity;
    std::size_t index = 0;
    for (const LevelPlan::Lane& lane : plan_.lanes) {
      for (auto gate = lane.gates.begin(); gate != lane.gates.end(); ++gate) {
        const Ref<traffic::trafficLight> light = gates_.at(index++);
        // The first gate of a lane also closes for the later ones, whose queues would reach back over its crossing.
        float due = kInfinity;
        for (auto later = gate; later != lane.gates.end(); ++later) due = std::min(due, secondsUntilTrainAt(*later));
        const bool shouldBeOpen = due > kClosedAheadSeconds;
        const float urgency = shouldBeOpen ? kClosedAheadSeconds + 1 : due;
        if (light->StopBool == shouldBeOpen || urgency >= soonest) continue;
        chosen = light;
        soonest = urgency;
      }
    }
    return chosen;
  }

 private:
  float secondsUntilTrainAt(const LevelPlan::Gate& gate) const {
    const std::vector<Ref<SceneObject>>& trains = TrafficManager::_instance->trafficleveldataScript->Trains;
    float soonest = kInfinity;
    for (const LevelPlan::Crossing& crossing : gate.crossings) {
      for (std::size_t index = 0; index < trains.size(); ++index) {
        if (plan_.trains[index].track != crossing.track) continue;
        soonest = std::min(soonest,
                           secondsUntil(plan_.trains[index], *trains[index], tracks_[crossing.track], crossing.place));
      }
    }
    return soonest;
  }

  LevelPlan plan_;
  std::vector<Course> tracks_;
  /// In the order in which they were built, which is the plan's.
  std::vector<Ref<traffic::trafficLight>> gates_;
};

}  // namespace

bool TrafficBot::recognisesLevel() const { return static_cast<bool>(TrafficManager::_instance); }

Outcome TrafficBot::outcome() const {
  if (TrafficManager::_instance->CompletePanel->isActive()) return Outcome::Won;
  return TrafficManager::_instance->FailPanel->isActive() ? Outcome::Lost : Outcome::None;
}

void TrafficBot::play(Player& player) {
  if (TrafficManager::_instance->LoadingScreen->isActive()) player.tapWhenShown("StartBtn");
  const GateKeeper keeper(TrafficManager::_instance->currentlevel);
  while (outcome() == Outcome::None) {
    const Ref<traffic::trafficLight> gate = keeper.gateToTap();
    if (Player::canTap("LessonBtn")) {
      player.tap("LessonBtn");
    } else if (gate && gate->object().get<Collider>()->isEnabled()) {
      player.tapAt(Player::screenPointOf(gate->object().position()));
    } else {
      player.waitFrame();
      continue;
    }
    player.wait(kTapSeconds);
  }
}

}  // namespace lumbreck
