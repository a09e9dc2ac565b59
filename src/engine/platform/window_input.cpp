/*
 * Translates SDL events one at a time into `InputFeed` calls, with positions in picture pixels
 * from the bottom left. Mouse positions are first made fractions of the window, as SDL's finger
 * positions already are, and both then pass through the placement's `pixelAt`. `touchIds_` carries
 * the finger numbers from one event to the next: a slot is taken when a touch id first appears and
 * freed when that finger lifts.
 */
#include "engine/platform/window_input.h"

#include <SDL_events.h>

#include <algorithm>
#include <optional>

#include "engine/input/input.h"

namespace lumbreck {
namespace {

constexpr std::int64_t kNoTouch = -1;

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    default: return keyNamed(SDL_GetKeyName(code));
  }
}

void feedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = keyOf(event.keysym.sym);
  // A held key sends repeated down events; dropping them leaves one press for each time it goes
  // down.
  if (key && !event.repeat) InputFeed::key(*key, event.state == SDL_PRESSED);
}

Vec2 mousePixel(int x, int y, const PicturePlacement& placement) {
  // The half aims at the middle of a mouse unit. Without it, y = 0 would become the full height
  // after the flip, one past the top row.
  return placement.pixelAt((Vec2(x, y) + 0.5f) / placement.windowSize);
}

void feedButton(const SDL_MouseButtonEvent& event, const PicturePlacement& placement) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::button(MouseButton::Secondary, down);
  if (event.button == SDL_BUTTON_MIDDLE) InputFeed::button(MouseButton::Middle, down);
  if (event.button != SDL_BUTTON_LEFT) return;
  if (down) {
    InputFeed::press(mousePixel(event.x, event.y, placement));
  } else {
    InputFeed::release();
  }
}

}  // namespace

void WindowInput::feed(const SDL_Event& event, const PicturePlacement& placement) {
  const auto fingerPixel = [&] { return placement.pixelAt({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: feedKey(event.key); break;
    case SDL_TEXTINPUT: InputFeed::text(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: feedButton(event.button, placement); break;
    case SDL_MOUSEMOTION: InputFeed::move(mousePixel(event.motion.x, event.motion.y, placement)); break;
    case SDL_MOUSEWHEEL: InputFeed::scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: InputFeed::press(fingerPixel(), fingerFor(event.tfinger.fingerId)); break;
    case SDL_FINGERMOTION: InputFeed::move(fingerPixel(), fingerFor(event.tfinger.fingerId)); break;
    case SDL_FINGERUP: {
      // Looked up before the slot is freed, so that the release carries the same number as the
      // press.
      const int finger = fingerFor(event.tfinger.fingerId);
      InputFeed::release(finger);
      touchIds_[finger] = kNoTouch;
      break;
    }
    default: break;
  }
}

// Gives a known touch its slot, a new one the first free slot, or else a slot added at the end.
// With 7, free, 9 in the slots, touch 12 becomes finger 1, and 7 and 9 keep their numbers.
int WindowInput::fingerFor(std::int64_t touchId) {
  auto place = std::find(touchIds_.begin(), touchIds_.end(), touchId);
  if (place == touchIds_.end()) place = std::find(touchIds_.begin(), touchIds_.end(), kNoTouch);
  // Inserting may move the storage, so the iterator must be taken anew from the result.
  if (place == touchIds_.end()) place = touchIds_.insert(place, touchId);
  *place = touchId;
  return static_cast<int>(place - touchIds_.begin());
}

}  // namespace lumbreck
