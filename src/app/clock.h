// What tells the application how long each frame lasts.
#pragma once

namespace lumbreck {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Waits until the next frame is due and returns the seconds since the last one.
  virtual float nextFrame() = 0;
};

/// Real time, paced to the screen's target frame rate.
class WallClock final : public Clock {
 public:
  WallClock();
  float nextFrame() override;

 private:
  double lastFrame_;
  double due_;
};

/// Frames of one length with no waiting between them, so that a run repeats exactly.
class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(int framesPerSecond) : frameSeconds_(1.f / static_cast<float>(framesPerSecond)) {}

  float nextFrame() override;
  float frameSeconds() const { return frameSeconds_; }

 private:
  float frameSeconds_;
};

/// Seconds on the machine's steady clock, from no particular moment.
double wallSeconds();
/// The seconds on that clock since `since`, which becomes now.
double lapSeconds(double& since);

}  // namespace lumbreck
