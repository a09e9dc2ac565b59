// Small effects for menus: things that appear, type, slide or go away by themselves.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/world/movers/surface_effects.h"

namespace lumbreck {

namespace ui {
class Group;
class Scrollbar;
class Text;
}  // namespace ui

/// A message that hides itself two seconds after each showing.
class NotEnughMsg final : public Component {
 private:
  void onEnable() override;
  void DisableMsgCall() { object().setActive(false); }
};

/// Hides its object once, four seconds after its first showing.
class GobjFalse final : public Component {
 private:
  void onStart() override;
  void this_Objfalse() { object().setActive(false); }
};

class ObjectSpawner final : public Component {
 public:
  Template objectToSpawn;

 private:
  void onStart() override { objectToSpawn().setActive(true); }
};

/// Fades a group in each time it is shown.
class CanvasGroupAnimator final : public Component {
 public:
  /// The one on its own object when empty.
  Ref<ui::Group> canvasGroup;
  float delay = 1;
  float duration = 1;

 private:
  void onEnable() override;
  Sequence fadeIn();
};

/// Reveals `output` a character at a time.
class TypeWritter final : public Component {
 public:
  std::string output;
  Ref<ui::Text> ShowText;

 private:
  void onFrame() override;

  std::string msg01;
  /// In bytes.
  std::size_t pos = 0;
  double currentTime = 0;
};

/// A scroller that runs sideways, in step with the physics.
class ScrollingTextures final : public TextureScroller {
 public:
  ScrollingTextures();
  void onStep() override { slide(); }
};

/// Shows once that a list scrolls, by running its bar from end to end under a hand.
class ScrollbarAnimator final : public Component {
 public:
  Ref<ui::Scrollbar> myScrollbar;
  Ref<SceneObject> handimage;
  /// Only their order counts: the bar runs from 0 to 1 when `startvalue` is the smaller.
  float startvalue = 0;
  float endvalue = 1;
  float duration = 1;
  float waitinstart = 0;
  bool slideonce = false;

 private:
  void onEnable() override;
  Sequence slide();
};

}  // namespace lumbreck
