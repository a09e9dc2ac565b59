// How loud and how high each layer of a moving train's sound is.
#pragma once

namespace lumbreck {

struct LayerLevel {
  float volume = 0;
  float pitch = 1;
};

struct TrainMix {
  /// Every layer that follows the speed reaches its top here, in track units a second.
  static constexpr float kTopSpeed = 30;

  struct Conditions {
    float speed = 0;
    float timeScale = 1;
    bool inCab = false;
    bool powering = false;
    // Each of these is in 0..1.
    float squeal = 0;
    float squealWaver = 0;
    float tunnel = 0;
    float station = 0;
  };

  static TrainMix of(const Conditions& now);

  LayerLevel clack, motor, wind, squeal, tunnel, station, ambience;
};

/// Lowers a running train's sounds in slow motion and pause: 1 at full pace, 0.6 when time stands.
float slowMotionPitch(float timeScale);
float railClackPitch(float speed, float timeScale);

}  // namespace lumbreck
