// What the track puzzle and its conductor variant share: dragging a strip of rail from the engine's track, docking it
// on another, and splicing it into both. They differ in what starts a strip and in what follows a junction.
#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/modes/track/connection_info.h"
#include "game/modes/track/rail_strip.h"

namespace lumbreck::track_puzzle {

class TrainInControlTrainManager;

enum class BuildState {
  Idle,
  /// The strip's end follows the finger.
  Started,
  Docked,
  /// Let go while docked: the junction is completed in the next frame.
  Released
};

/// How far a strip may reach from its start, in metres.
struct StripReach {
  /// 1 toward increasing x, −1 toward decreasing x.
  float heading = 1;
  float shortest = 0;
  float longestLoose = 0;
  float longestDocked = 0;
  float sideways = 0;
  /// A finger farther than this to the side of the docked end pulls it off.
  float undock = 0;
};

class JunctionBuilder : public Component {
 public:
  /// The game slows to this while a finger holds a strip.
  static constexpr float kDraggingTimeScale = 0.5f;
  static constexpr float kTouchRange = 500;
  static constexpr float kPointerRange = 5000;

  /// What the main camera shows at a point of the screen, unless the interface covers it.
  static std::optional<RayHit> pick(Vec2 screenPoint, float range, LayerMask layers);
  /// The ground or track under the pointer.
  static std::optional<Vec3> pointerInWorld();

  /// Keeps the strip between its first node and the finger, or the second node.
  void updateStrip();
  void MoveRails();
  void StichToSecondNode();
  void DropSecondNode(Spline& track);
  void RemoveSecondNode();
  void CompleteConnection();
  /// Takes away the strip that is being built, if any.
  void abandonStrip();
  void PlayCoinSound(bool coin, bool play) const;

  /// The parameter of `track` at which a finger at `pointer` holds the strip's end; none if it would come loose.
  std::optional<float> dockingPlace(const Spline& track, Vec3 pointer) const;
  /// The spline of that track along which this builder's train runs.
  Spline& lineOf(const PuzzleTrack& track) const { return *track.lines[reach().heading > 0 ? 0 : 1]; }

  /// The engine's leading axle.
  Ref<SplineController> engineSplineController;
  /// The cross-section of a strip's bed.
  Ref<Spline> Shape;
  Template connectionStripPrefab;
  Ref<SceneObject> connectionStrip;
  /// The track on which the engine was last seen.
  Ref<Spline> currentCatcheSpline;
  /// Moves with the engine.
  Ref<SceneObject> referencePoint;
  Template node;
  Ref<TrainInControlTrainManager> trainInControlTrainManager;
  BuildState NumberOfNodes = BuildState::Idle;
  Ref<AdjustPosition> firstNode;
  Ref<AdjustPosition> secondNode;
  /// False from a completed junction until the engine arrives on another track.
  bool canCreate = true;

 protected:
  virtual StripReach reach() const = 0;
  /// Where a junction that leaves `track` is written down.
  virtual JunctionRecord& recordFor(Spline& track) = 0;
  /// For a node that the strip needs no longer.
  virtual void putAway(Ref<AdjustPosition>& used) = 0;

  void onStart() override;
  /// Starts a strip at the place of the engine's track that is nearest to `from`.
  void startStrip(Vec3 from);
  AdjustPosition& makeNode(bool isFirst);

 private:
  ScriptRefrencer& strip() const { return *connectionStrip->get<ScriptRefrencer>(); }
  float heldToReach(float x, float longest) const;
  void endStrip();
};

}  // namespace lumbreck::track_puzzle
