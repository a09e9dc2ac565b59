// A herd runs beside the player's train, overtakes it and swings in toward the track. In slow motion the driver is
// asked for the horn, which scatters it; otherwise it crosses in front of the train, for a near miss or a hit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "game/missions/wildlife/crossing_plan.h"
#include "game/missions/wildlife/ground_probe.h"
#include "game/missions/wildlife/herd_animal.h"
#include "game/missions/wildlife/slow_motion.h"

namespace lumbreck {

namespace ui {
class Box;
}

class BoxCollider;
class CrossingShot;
class EncounterOverlay;
class GameMaster;
class TrainMove;

/// It happens once. The ground must be clear on the left for the herd, and on the right for the camera.
class Career07WildlifeEncounter final : public Component {
 public:
  /// After the train has moved and its driver has acted.
  static constexpr int kExecutionOrder = 1100;
  enum class Phase { Waiting, Flanking, Approaching, Danger, Crossing, Scattering, Complete };

  /// Until this game time the train brakes by itself, which is not the driver's fault.
  static inline PerRun<double> AutoBrakeUntil{0};

  Phase CurrentPhase() const { return phase_; }

  void onWake() override;
  void onEnable() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onDisable() override;

  /// These three are looked for when they are left empty.
  Ref<TrainMove> movement;
  Ref<GameMaster> master;
  Ref<ui::Box> hornButton;
  /// Only the first three take part. Their dust has the same index.
  std::vector<Ref<SceneObject>> animals;
  std::vector<Ref<ParticleSystem>> runningDust;
  /// The herd shows up while the train is in here. Camels wait for desert, and others in a very wide zone for grass.
  Ref<BoxCollider> greenBeltZone;

  // The herd's run, in metres and game seconds

  /// Everything is measured from this far ahead of the front axle, so that a long nose swallows no animal.
  float noseLength = 0;
  float flankWidth = 9;
  float flankSeconds = 5;
  float approachSeconds = 2.4f;
  float dangerWidth = 5.5f;
  float scatterSeconds = 2.6f;
  float animalSpeedMultiplier = 0.8f;
  std::string runClip = "run_fast";
  float runClipSpeed = 1;

  // The danger, in real seconds

  float slowMotionScale = 0.35f;
  float timeRecoverSeconds = 0.45f;
  /// With none, the herd waits for the horn for ever.
  float reactionSeconds = 3.5f;
  bool letterbox = true;

  // The crossing

  float crossSpeed = 9;
  /// Of the brakes coming too late. Even then the herd may be too quick for the train.
  float crossingHitChance = 0.4f;
  float crossingBrakeDecel = 7;
  float maxCrossingBrakeDecel = 35;
  float trackHalfWidth = 1.7f;
  float nearMissComfortPenalty = 12;
  int hitScorePenalty = 100;

  // Its camera shot, in real seconds

  bool crossingCutscene = true;
  float cutsceneBlendIn = 0.7f;
  float cutsceneHold = 1.1f;
  float cutsceneBlendOut = 0.9f;
  float cutsceneFov = 50;
  /// Right of, above and ahead of the crossing point.
  Vec3 cutsceneOffset{9, 3.2f, 11};

 private:
  /// The multiplier at which the herd runs at `crossSpeed`.
  static constexpr float kUsualMultiplier = 0.8f;

  /// The way that an animal runs off or across.
  struct Run {
    Vec3 direction;
    /// Game seconds since it turned back from the train, if it has.
    std::optional<float> fleeSeconds;
  };

  int Count() const { return static_cast<int>(herd_.size()); }
  bool isUnderWay() const { return phase_ != Phase::Waiting && phase_ != Phase::Complete; }
  void enter(Phase phase);
  void StepEncounter();
  bool ResolveTrain();
  void TrackTrain();
  bool MissionEnded() const;
  void Finish();

  void UpdateWaiting();
  bool InsideZone() const;
  GroundKind RequiredGround() const;
  bool isGroundSuitable();
  bool GroundAhead(GroundKind kind) const;

  void UpdateFlanking();
  void UpdateApproaching();
  void BeginDanger();
  void UpdateDanger();
  void OnHorn();
  void BeginScatter();
  void UpdateScattering();
  float secondsAtHerdPace(float seconds) const;

  void BeginCrossing();
  void planBraking();
  float CurrentTrainSpeed() const;
  float CrossRunSpeed() const { return crossSpeed * animalSpeedMultiplier / kUsualMultiplier; }
  float PathHalfWidth() const { return trackHalfWidth + formation_.lateralPad; }
  void ApplyBrakeCap(float seconds) const;
  void UpdateCrossing();
  /// Whether the animal is out of danger, one way or another.
  bool advanceCrossing(HerdAnimal& animal, Run& run);
  void HitAnimal(HerdAnimal& animal);
  void ResolveCrossing();
  void showCrossingResult() const;
  void ApplyHitScorePenalty() const;
  void updateShot();

  void BuildPresentation();
  void PlayRun(float pace);
  void UpdateHooves() const;
  void showHerd(bool shown) const;
  void StopDust() const;
  void cleanUp();

  Phase phase_ = Phase::Waiting;
  float phaseTime = 0;
  float phaseRealTime_ = 0;

  Ref<SceneObject> waggon;
  Ref<SceneObject> frontAxis;
  Vec3 lastFront;
  TrainFrame train_;
  /// Measured from the front axle's movement.
  float trainSpeed = 0;

  std::vector<HerdAnimal> herd_;
  std::vector<Run> runs_;
  HerdFormation formation_;
  GroundProbe probe_;
  std::optional<bool> sceneHasGround_;
  SlowMotion slowMotion_;

  BrakePlan brakes_;
  bool crossHit = false;
  /// How far into the crossing its outcome was decided.
  std::optional<float> resolvedRealTime;

  Ref<EncounterOverlay> overlay_;
  Ref<CrossingShot> shot_;
};

}  // namespace lumbreck
