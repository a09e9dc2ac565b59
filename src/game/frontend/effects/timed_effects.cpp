/*
 * Runs small timed menu effects with delayed calls, sequences and per-frame checks.
 */
#include "game/frontend/effects/timed_effects.h"

#include <utility>

#include "engine/core/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace lumbreck {
namespace {

constexpr float kMessageSeconds = 2;
constexpr float kShownOnceSeconds = 4;
constexpr double kKeystrokeSeconds = 0.05;

// In UTF-8, the bytes after a character's first have the top bits 10. Skipping them keeps
// `TypeWritter` from cutting a character in half: "é" is C3 A9, and A9 counts as a continuation.
bool continuesCharacter(char utf8) { return (static_cast<unsigned char>(utf8) & 0xC0) == 0x80; }

}  // namespace

void NotEnughMsg::onEnable() { invokeAfter(kMessageSeconds, &NotEnughMsg::DisableMsgCall); }

void GobjFalse::onStart() { invokeAfter(kShownOnceSeconds, &GobjFalse::this_Objfalse); }

void CanvasGroupAnimator::onEnable() {
  if (!canvasGroup) canvasGroup = object().get<ui::Group>();
  canvasGroup->alpha = 0;
  startSequence(fadeIn());
}

// A duration of 0 skips the loop, and so the division, and goes straight to full alpha.
Sequence CanvasGroupAnimator::fadeIn() {
  co_await seconds(delay);
  for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
    canvasGroup->alpha = elapsed / duration;
    co_await nextFrame();
  }
  canvasGroup->alpha = 1;
}

void TypeWritter::onFrame() {
  // Adds at most one character a frame, so slow frames lengthen the typing.
  if (Time::now() >= currentTime + kKeystrokeSeconds && pos < output.size()) {
    ++pos;
    while (pos < output.size() && continuesCharacter(output[pos])) ++pos;
    currentTime = Time::now();
    msg01 = output.substr(0, pos);
  }
  ShowText->text = msg01;
}

ScrollingTextures::ScrollingTextures() {
  horizontalScrollSpeed = -0.85f;
  verticalScrollSpeed = 0;
}

void ScrollbarAnimator::onEnable() {
  // Later showings only hide the hand.
  if (std::exchange(slideonce, true)) {
    handimage->setActive(false);
  } else {
    startSequence(slide());
  }
}

Sequence ScrollbarAnimator::slide() {
  const float end = startvalue < endvalue ? 1 : 0;
  co_await seconds(waitinstart);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::delta();
    myScrollbar->setValue(lerp(1 - end, end, elapsed / duration));
    co_await nextFrame();
  }
  handimage->setActive(false);
  // The last pass can overshoot the duration, so the end value is set outright.
  myScrollbar->setValue(end);
}

}  // namespace lumbreck
