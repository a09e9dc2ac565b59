// The triggers at the ends of the lines, which take the trains off the board and count them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::manager {

/// Completes the level once enough trains have come in: through a collider of its own, which takes any train, or
/// through the `traindetector`s that report to it.
class LevelComplete final : public Component {
 public:
  void countArrival();

  void onTriggerEnter(Collider& other) override;

  int TRainCounter = 0;
  int LevelCompletCounter = 1;
  Event<> onArrival;
};

/// An end of a line that only one kind of train may take; any other fails the level.
class traindetector final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// The `trainum` of the trains that belong here.
  int TrainPathNum = 0;
  /// The `startNum` of the trains that set out from here, which pass.
  int startpathnum = 0;
  int completecounter = 1;
  int CdTraincounter = 0;
  /// In a level with several destinations, this counts for all of them in place of `completecounter`.
  Ref<LevelComplete> arrivals;
};

}  // namespace lumbreck::manager
