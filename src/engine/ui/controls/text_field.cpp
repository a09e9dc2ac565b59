/*
 * Edits a text at its end only and mirrors it in a label, a placeholder and a caret. A click
 * starts the edit, and `onFrame` then takes typing from the input until something calls `endEdit`.
 * Changes pass through `showText`, which applies the length limit before anything is shown.
 */
#include "engine/ui/controls/text_field.h"

#include <utility>

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace lumbreck::ui {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::setText(std::string text) {
  const std::string before = text_;
  showText(std::move(text));
  // Compared after limiting, so typing into a full field raises nothing.
  if (text_ != before) onChanged(std::string(text_));
}

void TextField::showText(std::string text) {
  // The limit counts characters but `resize` counts bytes; taking the size of the prefix keeps a
  // UTF-8 character whole.
  text.resize(firstCharacters(text, maxCharacters).size());
  text_ = std::move(text);
  showParts();
}

void TextField::onFrame() {
  Control::onFrame();
  if (isEditing_) takeTyping();
  showParts();
}

void TextField::onDisable() {
  Control::onDisable();
  endEdit();
}

void TextField::onPointerClick(const Pointer& /*pointer*/) { isEditing_ = isUsable(); }

void TextField::takeTyping() {
  std::string edited = text_ + Input::typedText();
  if (Input::wentDown(Key::Backspace)) {
    edited.resize(firstCharacters(edited, static_cast<int>(decodeUtf8(edited).size()) - 1).size());
  }
  setText(std::move(edited));
  // A press that this field holds is not elsewhere and leaves the edit open.
  const bool tappedElsewhere = Input::wentDown(MouseButton::Primary) && !isPressed();
  if (tappedElsewhere || Input::wentDown(Key::Enter) || Input::wentDown(Key::Escape) || !isUsable()) endEdit();
}

void TextField::endEdit() {
  // The flag falls before the event, so a handler that disables the field does not raise it twice.
  if (std::exchange(isEditing_, false)) onEditEnded(std::string(text_));
}

void TextField::showParts() {
  setActiveIfSet(placeholder, text_.empty() && !isEditing_);
  if (!label) return;
  label->translates = false;
  label->text = text_;
  if (!caret) return;
  caret->object().setActive(isEditing_ && std::fmod(Time::realNow(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (isEditing_) {
    const Rect& written = label->layout().bounds;
    caret->place(kBottomLeft, {written.max.x + caret->size.x, written.min.y}, {caret->size.x, written.size().y});
  }
}

}  // namespace lumbreck::ui
