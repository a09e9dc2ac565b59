// Earlier tries at joining tracks, and small aids from that time. No level depends on them.
#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

namespace lumbreck {
class ControlPoint;
}

namespace lumbreck::track_puzzle {

/// A marker for level designers; the game draws nothing for it.
class GizmoDraw final : public Component {
 public:
  Vec3 size{1};
  Color color = kWhite;
};

/// One link of a chain of points that are dragged onto tracks in turn.
class Grabber final : public Component {
 public:
  /// Refreshes its spline, and soon hands over to the next link.
  void reportJoined();
  /// Deletes the points after the current one, and shows the dummy track in their place.
  void cutTrack() const;

  Ref<ControlPoint> current;
  Ref<Grabber> next;
  Ref<SceneObject> dummyTrack;

 private:
  void handOver();
};

/// On a control point: joins it to a point tagged "drag" that enters it.
class TrackDetect final : public Component {
 public:
  Ref<Grabber> grabber;

 private:
  void onTriggerEnter(Collider& other) override;
  Sequence join(Ref<ControlPoint> dragged);
};

/// Lets one finger drag an object tagged "cube", at its depth on the screen.
class Dragging final : public Component {
  void onFrame() override;

  Ref<SceneObject> held_;
};

/// Slides its controller after the pointer, within a window ahead of the object "Cube23".
class AdjustPositionTest final : public Component {
  void onStart() override;
  void onFrame() override;

  Ref<SceneObject> anchor_;
};

/// Creeps toward `target` while `start` is set.
class test final : public Component {
 public:
  Ref<SceneObject> target;
  bool start = false;

 private:
  void onFrame() override;
};

}  // namespace lumbreck::track_puzzle
