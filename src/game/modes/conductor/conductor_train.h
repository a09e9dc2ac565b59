// One of the conductor's trains: its consist, its orders, its crash sensors, and the timetable that sends it in.
#pragma once

#include <optional>

#include "engine/scene/sequence.h"
#include "game/modes/track/puzzle_train.h"

namespace lumbreck::track_puzzle {

class ConnectTracksconductor;

/// The collider by which the checkpoints know a train.
inline constexpr const char* kCheckedTag = "HerdChild";

class TrainInControlCarManagerconductor final : public TrainCarManager {};

class TrainInControlTrainManagerconductor final : public TrainInControlTrainManager {};

/// On the engine's tappable collider, beside the train's builder.
class TrainInColScripttconductor final : public TrainContacts {
 public:
  static constexpr float kSpeed = 12;
  static constexpr float kTutorialSpeed = 9;

  float wantedSpeed() const;
  /// Stops it for good.
  void crash();
  void allcolfalse() const;
  void maincolfalse() const;

  std::vector<Ref<Collider>> buggycol;
  /// Held by the player, and by the tutorial.
  bool stoptrain = false;
  bool tutorial = false;
  bool tutorialspeed = false;
  /// The number of its destination, and of the checkpoint it starts from.
  int trainum = 0;
  int startNum = 0;
  /// It cannot crash while this is set: off the screen, and just after entering.
  bool startcollisionavoid = false;

 private:
  void onEnable() override;
  void meetTrain(SceneObject& other) override;

  bool hasCrashed_ = false;
};

/// On each car's crash collider.
class conductortraincollision final : public Component {
 public:
  Ref<TrainInColScripttconductor> traininscrptcndctr;

 private:
  void onTriggerEnter(Collider& other) override;
};

struct trainspawndata {
  /// Inactive until it is due.
  Ref<SceneObject> Train;
  /// Seconds after the level is started.
  float spawntime = 0;
};

class Trainconductormanagerconductor final : public Component {
 public:
  void startTimetable();
  /// Game seconds since then; none before.
  std::optional<float> elapsed() const;

  std::vector<trainspawndata> Traindata;

 private:
  Sequence sendIn(trainspawndata entry);

  std::optional<double> startedAt_;
};

}  // namespace lumbreck::track_puzzle
