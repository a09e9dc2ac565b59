// A text in a box, crisp at any scale, in any language that the fonts cover.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace lumbreck::ui {

class Text : public Graphic {
 public:
  using Translator = std::function<std::string(const std::string&)>;

  explicit Text(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

  /// UTF-8.
  std::string text;
  TextStyle style;
  /// False for what the player wrote.
  bool translates = true;

  /// Every text passes through `translator` on its way to the screen, for the rest of the run.
  static void setTranslator(Translator translator);
  std::string shownText() const;

  /// The width at full size with no line wrapped.
  float preferredWidth() const;
  /// As it is shown now.
  const TextLayout& layout() const { return layoutIn(box().rect().size()); }
  void trace(Stencil& stencil) const override;

 private:
  struct Cached {
    std::string text;
    TextStyle style{.size = 0};
    Vec2 boxSize;
    TextLayout layout;
  };

  const TextLayout& layoutIn(Vec2 boxSize) const;

  mutable Cached cached_;
};

}  // namespace lumbreck::ui
