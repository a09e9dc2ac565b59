// A one-line field that takes typing from a tap on it until Enter, Escape or a tap elsewhere.
#pragma once

#include <string>

#include "engine/ui/controls/control.h"

namespace lumbreck::ui {

class Text;

class TextField final : public Control {
 public:
  Ref<Text> label;
  /// Shown while the field is empty and idle. May be empty.
  Ref<SceneObject> placeholder;
  /// A thin child of the label that blinks after the last character. May be empty.
  Ref<Box> caret;
  int maxCharacters = 24;
  Event<std::string> onChanged;
  Event<std::string> onEditEnded;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  /// Without raising `onChanged`.
  void showText(std::string text);

  void onFrame() override;
  void onDisable() override;
  void onPointerClick(const Pointer& pointer) override;

 private:
  void takeTyping();
  void endEdit();
  void showParts();

  std::string text_;
  bool isEditing_ = false;
};

}  // namespace lumbreck::ui
