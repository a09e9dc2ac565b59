// Carries its object along a spline at a speed, and from spline to spline at connections.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kits/spline/control_point.h"

namespace lumbreck {

class SplineController;

struct ControlPointReached {
  Ref<ControlPoint> point;
  Ref<SplineController> controller;
};

/// When the engine moves a controller. With `None` only `advance` does, and only `refresh` places its object.
enum class UpdateMethod { None = -1, Frame, AfterFrame, Step };
/// What a controller does at a connected control point. It only ever takes a spline that leads on.
enum class ConnectionBehavior { StayOnSpline = 0, TakeConnected = 2 };
/// What a controller does at the end of an open spline from which it is not led on.
enum class EndBehavior { Stop, StartOver };

class SplineController : public Component {
 public:
  /// Picks among the ways on, or none to stay. When set, it holds over `connectionBehavior`.
  using ConnectionSelector =
      std::function<std::optional<SplineConnection::Exit>(std::span<const SplineConnection::Exit>)>;

  SplineController() = default;
  explicit SplineController(Ref<Spline> spline, float distance = 0, float speed = 0);

  Ref<Spline> spline() const { return spline_; }
  /// The distance is kept.
  void setSpline(Ref<Spline> spline);
  /// Metres from the spline's start; held to an open spline and wrapped round a closed one.
  float distance() const;
  void setDistance(float distance);
  /// The same place as the spline's parameter, 0..1.
  float parameter() const;
  void setParameter(float parameter);
  /// Metres a second. It is never negative: the size of the value is kept, and `direction` says which way.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = std::abs(speed); }

  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  /// It is on a spline that has a segment.
  bool isReady() const;

  /// Moves on by that much time while playing, raising `controlPointReached` on the way.
  void advance(float seconds);
  /// Puts the object where the controller is.
  void refresh();

  void onStart() override;
  void onStep() override;
  void onFrame() override;
  void onAfterFrame() override;

  Direction direction = Direction::Forward;
  UpdateMethod updateMethod = UpdateMethod::Frame;
  ConnectionBehavior connectionBehavior = ConnectionBehavior::StayOnSpline;
  ConnectionSelector connectionSelector;
  EndBehavior endBehavior = EndBehavior::Stop;
  /// Places the object on the spline's samples rather than on the exact curve.
  bool useCache = false;
  /// Turns the object to face the way it travels.
  bool turnsObject = true;
  /// Raised before the connection there is considered, so a handler may still choose the behaviour.
  Event<ControlPointReached> controlPointReached;

 private:
  struct Stop {
    Ref<ControlPoint> point;
    double distance = 0;
  };

  void runIn(UpdateMethod pass);
  void refreshUnlessManual();
  double heldToSpline(double distance) const;
  std::optional<Stop> nextStop() const;
  bool leaveEnd();
  bool takeConnection(const ControlPoint& point);

  Ref<Spline> spline_;
  /// Double, so that a crawl still adds up kilometres from the start.
  double distance_ = 0;
  float speed_ = 0;
  bool playing_ = true;
};

}  // namespace lumbreck
