// What the player is shown of a crane job: its buttons and instruction on the screen, and its marks in the yard.
#pragma once

#include <vector>

#include "game/world/cranes/crane_job.h"

namespace lumbreck {

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

class CraneModeTutorial;

class CranePad : public Component {
 public:
  struct Key {
    CraneMove move;
    Ref<ui::Button> button;
    /// Its picture and caption, which fade while it is dead.
    Ref<ui::Group> legend;
    /// Lights up when this is the move to make and the player hesitates.
    Ref<SceneObject> hint;
    /// Fills as a step of the tutorial is held.
    Ref<ui::Image> progress;
  };

  bool isTeaching() const;

  void onFrame() override;

  Ref<CraneJob> job;
  std::vector<Key> keys;
  Ref<ui::Text> instruction;
  Ref<ui::Text> tally;
  /// Sounds while a key is held.
  Ref<SceneObject> motor;
  /// While it runs, it decides which keys are live. May be empty.
  Ref<CraneModeTutorial> tutorial;

 private:
  void show(const Key& key) const;

  float idleSeconds_ = 0;
};

/// A frame round the job's aim, and a ring at the same height under its hook, so that the two are easy to line up.
class CraneMarks : public Component {
 public:
  void onAfterFrame() override;

  Ref<CraneJob> job;
  Ref<SceneObject> loadFrame, slotFrame;
  /// Its child "Plumb" is a line of unit height, which is stretched up to the hook.
  Ref<SceneObject> ring;
};

}  // namespace lumbreck
