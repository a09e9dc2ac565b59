// Mixes weighted samples of a graph's clips and writes the result to the objects of one tree.
#pragma once

#include <vector>

#include "engine/animation/graph.h"
#include "engine/core/object.h"

namespace lumbreck {

class PoseMixer {
 public:
  bool isBound() const { return !slots_.empty(); }
  /// Finds the graph's targets under `root`. Where they stand now is the pose of a clip that does not mention them.
  void bind(const AnimationGraph& graph, SceneObject& root);
  void add(const AnimationGraph::Motion& motion, float seconds, float weight);
  /// Writes what has been added since the last time; its weights should come to 1.
  void apply(const AnimationGraph& graph);

 private:
  struct Slot {
    Ref<SceneObject> target;
    Vec4 rest;
    Vec4 sum;
    float weight = 0;

    void add(AnimationTrack::Kind kind, Vec4 value, float share);
    void write(const AnimationTrack& channel);
  };

  std::vector<Slot> slots_;
};

}  // namespace lumbreck
