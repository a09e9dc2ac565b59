// The triggers at the ends of the conductor's lines. The inner one is the edge of the screen, where trains begin and
// cease to be able to crash; the outer one judges whether a train has come to the right place.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

namespace lumbreck::track_puzzle {

class LevelManager;
class TrainInColScripttconductor;

class cpposchangeconductor final : public Component {
 public:
  void colidtrue() const;
  void trainoffdelay() const;

  /// The destination number that is accepted here.
  int TrainPathNum = 0;
  /// The `startNum` of the trains that start here.
  int startpathnum = 0;
  Ref<LevelManager> GMScript;
  /// The last train seen, and the last one to enter.
  Ref<TrainInColScripttconductor> traininscript;
  Ref<TrainInColScripttconductor> traininscriptout;
  /// The arrivals needed to win.
  int completecounter = 1;
  /// The arrivals so far, which the destinations of a level count together.
  std::shared_ptr<int> CdTraincounter = std::make_shared<int>();
  /// This is an edge, not a destination.
  bool trainend = false;
  /// A train has left through this edge since the last one entered.
  bool trainoutscreen = false;

 private:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void passDestination(TrainInColScripttconductor& train);
  void passEdge(Ref<TrainInColScripttconductor> train);
  Sequence hold(Ref<TrainInColScripttconductor> train);
  Sequence screenoutfalse(Ref<TrainInColScripttconductor> train, float delaySeconds);
};

}  // namespace lumbreck::track_puzzle
