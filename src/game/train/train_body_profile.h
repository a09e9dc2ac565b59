// The size of a car's body and the place of its axles, measured from its meshes.
#pragma once

namespace lumbreck {

class SplineController;

/// Lengths are from the body's origin, along its own forward and sideways axes.
struct TrainBodyProfile {
  /// Meshes on this layer are no part of a body.
  static constexpr int kUnmeasuredLayer = 10;

  /// The body is the longest mesh under twice `fallbackLength`; the axles come from the meshes named "FL", "FR", "RL"
  /// and "RR", with or without a 2 after the name.
  static TrainBodyProfile Measure(const SplineController& body, float fallbackLength);

  bool HasMeasuredAxles() const;
  float Wheelbase(float fallback) const { return HasMeasuredAxles() ? FrontAxle - RearAxle : fallback; }
  float FrontAxleOffset(float fallback) const { return HasMeasuredAxles() ? FrontAxle : fallback * 0.5f; }
  float AxleCenterOffset() const { return HasMeasuredAxles() ? (FrontAxle + RearAxle) * 0.5f : 0; }
  /// The same body seen from its other end.
  TrainBodyProfile turnedRound() const { return {-Rear, -Front, HalfWidth, -RearAxle, -FrontAxle}; }

  float Front = 0;
  float Rear = 0;
  float HalfWidth = 0;
  float FrontAxle = 0;
  float RearAxle = 0;
};

}  // namespace lumbreck
