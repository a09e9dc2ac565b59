// A driving level reduced to its rules: a straight track, a train of one car, a bare screen and the mission manager.
#pragma once

#include <string>

#include "engine/core/game_time.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "support/engine_test.h"

namespace lumbreck {

class TrainAiControllerzz;

/// The track runs along +z, and the player's car, 10 long, starts with its nose at z = 10.
class DrivingStage : public EngineTest {
 protected:
  /// Builds the level asleep, for the test to add to.
  void build(int levelId = 5);
  /// Wakes the level and, unless told otherwise, presses its start button.
  void begin(bool pressStart = true);
  /// Gives the train that speed, with the lever that holds 4, 8, 12, 16 or 20.
  void drive(float speed) const;
  float speed() const;
  void runUntil(const std::function<bool()>& condition, float longestSeconds = 60);

  /// Makes the active scene that level of the catalog.
  static void identifyAs(int levelId, const std::string& name);
  SceneObject& hidden(std::string name = "Hidden") const;
  SceneObject& trigger(std::string tag, float z, float length = 2) const;
  /// A train of one car, tagged and with a collider, that waits with its nose at `z`.
  TrainAiControllerzz& addAiTrain(float z) const;

  Ref<SceneObject> root;
  Ref<GameMaster> master;
  Ref<TrainMove> cab;
  Ref<TrainCollisionScript> rules;

 private:
  SplineController& addTrain(SceneObject& train, float z, std::string tag) const;
  void addPlayer();
  void addScreen();

  Ref<Spline> track_;
};

}  // namespace lumbreck
