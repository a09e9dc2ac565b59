/*
 * Finds controls on the screen and works them through touches and keys. A name or an object is
 * matched against the visible elements, those that a finger can really reach are kept, and the
 * middle of the chosen one becomes the point to touch. The actions then feed events to `InputFeed`
 * and run at least one frame after each, so that the game meets them one at a time, in order.
 * Nothing is remembered between calls: each look reads the screen afresh.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "game/theme/texts.h"

namespace lumbreck {
namespace {

using Elements = std::vector<ui::VisibleElement>;

bool isOnScreen(Vec2 point) { return Rect{{}, Screen::size()}.contains(point); }

/// Whether a finger on the middle of a control, or of a text in one, lands on that control.
bool isInReach(const ui::VisibleElement& element) {
  if (!isOnScreen(element.rect.center())) return false;
  const Ref<SceneObject> hit = ui::controlAt(element.rect.center());
  // A control must itself be what the finger hits. A text need only lie within the control that is
  // hit, so the caption of a button leads to the button.
  return hit && (element.isControl ? hit == element.object : element.object->isWithin(*hit));
}

Elements elementsWhere(const std::function<bool(const ui::VisibleElement&)>& matches) {
  Elements elements = ui::visibleElements();
  std::erase_if(elements, std::not_fn(matches));
  return elements;
}

Elements elementsCalled(std::string_view name) {
  // Captions are compared with the translated name, object names with the name as it was given.
  const std::string asShown = theme::translated(std::string(name));
  return elementsWhere([&](const ui::VisibleElement& element) {
    return element.caption == asShown || (element.isControl && element.object->name() == name);
  });
}

Elements elementsOf(const SceneObject& control) {
  return elementsWhere([&control](const ui::VisibleElement& element) { return element.object.get() == &control; });
}

/// The topmost, where several share a name.
std::optional<Vec2> pointInReach(const Elements& candidates) {
  // Searched from the back. If two controls called "Close" are both in reach, the later one wins;
  // if the later one is covered, the earlier one still does.
  const auto found = std::find_if(candidates.rbegin(), candidates.rend(), isInReach);
  if (found == candidates.rend()) return std::nullopt;
  return found->rect.center();
}

std::string whyOutOfReach(const Elements& candidates) {
  if (candidates.empty()) return "is not shown";
  // Explains the last candidate only, the one that `pointInReach` tries first.
  const ui::VisibleElement& element = candidates.back();
  if (!isOnScreen(element.rect.center())) return "is off the screen";
  const Ref<ui::Graphic> cover = ui::graphicAt(element.rect.center());
  return cover ? "is covered by " + cover->object().path() : "takes no touches";
}

Vec2 requirePoint(const Elements& candidates, std::string_view name) {
  // After a quit, frames no longer step the application, so a reason read off the screen would
  // mislead.
  if (Device::isQuitting()) throw PlayError("the game has quit");
  if (const std::optional<Vec2> point = pointInReach(candidates)) return *point;
  throw PlayError(fmt::format("\"{}\" {}", name, whyOutOfReach(candidates)));
}

}  // namespace

std::optional<Vec2> Player::reach(std::string_view name) { return pointInReach(elementsCalled(name)); }
std::optional<Vec2> Player::reach(const SceneObject& control) { return pointInReach(elementsOf(control)); }

bool Player::sees(std::string_view text) {
  const auto shows = [text](const ui::VisibleElement& each) { return each.caption.find(text) != std::string::npos; };
  return !elementsWhere(shows).empty();
}

Vec2 Player::screenPointOf(Vec3 world) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) throw PlayError("there is no main camera");
  return {camera->worldToScreen(world)};
}

void Player::tap(std::string_view name, int finger) { tapAt(requirePoint(elementsCalled(name), name), finger); }

void Player::tap(const SceneObject& control, int finger) {
  tapAt(requirePoint(elementsOf(control), control.name()), finger);
}

void Player::tapWhenShown(std::string_view name, float longestSeconds) {
  // Running out of time is not reported here: the tap below looks again and throws with the
  // reason.
  game_.waitUntil([name] { return canTap(name); }, longestSeconds);
  tap(name);
}

void Player::tapAt(Vec2 point, int finger) {
  press(point, finger);
  release(finger);
}

void Player::drag(Vec2 from, Vec2 to, float seconds, int finger) {
  press(from, finger);
  // 0.2 s at 60 frames a second gives 12 moves. At least one is made, even for zero seconds, which
  // also keeps the division below valid; the last fraction is 1, so the finger ends at `to`.
  const int steps = std::max(1, roundHalfAwayFromZero(seconds / game_.frameSeconds()));
  for (int step = 1; step <= steps; ++step) {
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), finger);
  }
  release(finger);
}

void Player::press(Vec2 point, int finger) {
  // Both checks come before the feed, so a refused press leaves no finger down.
  if (game_.application().isInBackground()) throw PlayError("the game is in the background");
  if (!isOnScreen(point)) throw PlayError("that point is off the screen");
  InputFeed::press(point, finger);
  waitFrame();
}

void Player::press(std::string_view name, int finger) { press(requirePoint(elementsCalled(name), name), finger); }

void Player::move(Vec2 point, int finger) {
  InputFeed::move(point, finger);
  waitFrame();
}

void Player::release(int finger) {
  InputFeed::release(finger);
  waitFrame();
}

void Player::holdKey(Key key, float seconds) {
  InputFeed::key(key, true);
  // At least one frame, so that the game sees the key down even when `seconds` is 0.
  wait(std::max(seconds, game_.frameSeconds()));
  InputFeed::key(key, false);
  waitFrame();
}

void Player::waitFor(std::string_view what, const std::function<bool()>& condition, float longestSeconds) {
  if (!game_.waitUntil(condition, longestSeconds)) {
    throw PlayError(fmt::format("waited {} s in vain for {}", longestSeconds, what));
  }
}

}  // namespace lumbreck
