// Effects on how things look: textures that scroll, and a colour gradient for the interface.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/graphic.h"

namespace lumbreck {

/// Slides the main texture of the renderer beside it.
class TextureScroller : public Component {
 public:
  /// Stops a scroller that runs, or starts one that stands.
  void DoActivateTrigger() { scroll = !scroll; }

  /// Texture widths and heights a second.
  float horizontalScrollSpeed = 0.25f;
  float verticalScrollSpeed = 0.25f;
  bool scroll = true;

 protected:
  void slide() const;
};

class ArrowDirectionScrolling : public TextureScroller {
 public:
  void onAfterFrame() override { slide(); }
};

class WaterFallmOVE : public TextureScroller {
 public:
  void onStep() override { slide(); }
};

/// Colours the graphic beside it from its lowest vertex to its highest. One without height is left as it is.
class Gradient1 : public ui::VertexEffect {
 public:
  void apply(std::span<OverlayVertex> vertices) const override;

  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace lumbreck
