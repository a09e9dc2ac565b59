// The parts of a strip of rail under the player's finger: the nodes that carry its ends, its sensor, and its look.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lumbreck {
class ControlPoint;
class Renderer;
class SplineController;
class SplineSweep;
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

class JunctionBuilder;

/// Slides a node along its track: the first just ahead of the engine, the second after the finger.
class AdjustPosition final : public Component {
 public:
  /// Ahead of the builder, which puts the strip's ends on the nodes.
  static constexpr int kExecutionOrder = -10;

  /// Takes the node off its track.
  void ResetToDefaults();

  bool first = false;
  /// The node is at work; the first one is once the engine runs on its track.
  bool start = false;
  /// The engine has caught up with the first node.
  bool adjust = false;
  Ref<SplineController> mySplineController;
  Ref<SplineController> targetSplineController;
  Ref<JunctionBuilder> connectTracks;

 private:
  void onWake() override;
  void onFrame() override;
  void keepAheadOfEngine();
  void followPointer();
};

/// On the strip's loose end: docks it on any track but the one it starts from.
class StickyNode final : public Component {
 public:
  Ref<SceneObject> track1MeshTransform;
  Ref<JunctionBuilder> connectTracks;

 private:
  void onTriggerStay(Collider& other) override;
};

/// On the root of a strip.
class ScriptRefrencer final : public Component {
 public:
  enum class Look { Loose, Docked, Laid };

  void show(Look look);
  /// Bends the strip so that it leaves and arrives the way its ends face.
  void bend() const;

  /// Sweeps the bed, which `renderer` shows.
  Ref<SplineSweep> inputSplineShape;
  Ref<Renderer> renderer;
  Ref<StickyNode> p1StickyNode;
  Ref<ControlPoint> p0;
  Ref<ControlPoint> p1;
  /// Held a little above the tracks until the strip is laid.
  Ref<SceneObject> model;
  Color ballast = kWhite;
};

}  // namespace lumbreck::track_puzzle
