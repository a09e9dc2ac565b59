// Turns the garage's change of train into a short scene: one drives away, and the next drives in along the same track.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Button;
}
class AudioClip;
class AudioSource;
class Spline;

/// Trains run toward the start of the spline, in real time.
class AlpineTrainSelectionTransition final : public Component {
 public:
  struct Carriage {
    Ref<SceneObject> transform;
    /// Where it stands on the spline, 0..1.
    float parkedPercent = 0;
    /// From the path to the car's pivot, in the path's frame.
    Vec3 pivotOffset;
    Quat rotationOffset;
    Vec3 parkedLocalPosition;
    Quat parkedLocalRotation;
  };
  struct Train {
    /// Active for the train on show.
    Ref<SceneObject> root;
    Ref<AudioSource> trainAudio;
    Vec3 parkedRootPosition;
    std::vector<Carriage> carriages;
  };

  void Next() { Begin(false); }
  void Previous() { Begin(true); }
  /// Parks every train at once.
  void CancelTransition();
  bool IsTransitioning() const { return outgoing != kNone; }

  Ref<Spline> spline;
  std::vector<Train> trains;
  /// Raised once the outgoing train has left. Their handlers switch which train is active.
  Event<> nextSelection;
  Event<> previousSelection;
  /// Switched off during a transition.
  std::vector<Ref<ui::Button>> navigationButtons;
  float departureSeconds = 2.4f;
  float arrivalSeconds = 3.2f;
  float clearanceDistance = 130;
  std::shared_ptr<AudioClip> departureSound;
  std::shared_ptr<AudioClip> arrivalSound;

 private:
  static constexpr int kNone = -1;

  void onWake() override { buildPath(); }
  void onFrame() override;
  void onDisable() override { CancelTransition(); }

  void Begin(bool backward);
  void changeTrains();
  int activeTrain() const;
  void play(int index, const std::shared_ptr<AudioClip>& sound);
  void buildPath();
  float distanceAtPercent(float percent) const;
  /// Faces the way the trains run. Beyond its ends the path runs straight on.
  Pose SampleDistance(float distance) const;
  /// A negative offset is further on the way out.
  void Place(int index, float offset);

  std::vector<Vec3> points;
  std::vector<float> distances;
  std::vector<bool> buttonStates;
  int outgoing = kNone;
  int incoming = kNone;
  float elapsed = 0;
  bool arriving = false;
  bool backwards = false;
};

}  // namespace lumbreck
