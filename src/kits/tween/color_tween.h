// A fade of an interface graphic.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "kits/tween/tween.h"

namespace lumbreck {

/// Changes the colour of the graphic on its object.
class ColorTween final : public Tween {
 public:
  ColorTween(Color from, Color to, TweenTiming timing) : Tween(timing), from(from), to(to) {}

  Color from;
  Color to;

 private:
  void apply(float progress) override { object().get<ui::Graphic>()->color = lerp(from, to, progress); }
};

}  // namespace lumbreck
