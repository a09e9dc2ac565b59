/*
 * Puts a single house card over everything and reports how it ends. Showing builds the canvas and,
 * for a rewarded card, starts a countdown that hides the close button until the reward is due.
 * Closing destroys the canvas and frees the place for another card before it calls back.
 */
#include "kits/ads/house/house_screen.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "kits/ads/house/house_supply.h"
#include "kits/service_look.h"

namespace lumbreck {

namespace look = service_look;

bool HouseScreen::show(const HouseCard& card, AdFormat format, Callbacks callbacks) {
  if (shown_ || !HouseSupply::isAllowed()) return false;
  shown_ = look::lastingCanvas("HouseAd", look::kAdOrder).object().add<HouseScreen>(std::move(callbacks));
  shown_->build(card);
  if (format == AdFormat::Rewarded) shown_->startSequence(shown_->countDownToReward());
  return true;
}

void HouseScreen::build(const HouseCard& card) {
  constexpr Vec2 kButtonPlace{0, 48};
  constexpr Vec2 kButtonSize{420, 100};
  const ui::Node canvas = object();
  canvas.panel("Backdrop", rgb(0x100e0c)).touchable();
  const ui::Node face = canvas.panel("Card", look::kCard, look::kCardRadius).size({940, 940});
  face.text("Mark", "Advertisement", 26, look::kSoftInk).edge(ui::kTop, 40, 24);
  face.icon("Picture", card.picture).at(ui::kTop, {0, -84}, {420, 420});
  face.text("Headline", card.headline, 60, look::kInk).bold().singleLine().shrinkToFit(30).edge(ui::kTop, 80, 530, 50);
  face.text("Tip", card.tip, 36, look::kSoftInk).shrinkToFit(24).edge(ui::kTop, 140, 616, 80);

  const ui::Node wait = face.panel("Wait", look::kQuiet, 24).at(ui::kBottom, kButtonPlace, kButtonSize).hidden();
  countdown_ = wait.text("Countdown", "", 44, look::kInk).bold().inset({0, 12});
  progress_ = wait.panel("Progress", look::kAccent).edge(ui::kBottom, 8, 12, 28).filled(ui::Fill::FromLeft, 0);
  closeButton_ = look::button(face, "CloseAdBtn", "Close", look::kAccent)
                     .at(ui::kBottom, kButtonPlace, kButtonSize)
                     .onClick(this, &HouseScreen::close);
}

Sequence HouseScreen::countDownToReward() {
  // The panel around the countdown has the same place and size as the close button, so the two
  // must take turns.
  const Ref<SceneObject> wait = countdown_->object().parent();
  wait->setActive(true);
  closeButton_->setActive(false);
  // Time spent in the background arrives as one long frame, and is not time spent watching.
  for (float watched = 0; watched < kRewardSeconds; watched += std::min(Time::realDelta(), Time::kLongestFrame)) {
    // Rounding up shows 3 at the start and 1 after 2.2 seconds, so 0 never appears.
    countdown_->text = std::to_string(static_cast<int>(std::ceil(kRewardSeconds - watched)));
    progress_->fillAmount = watched / kRewardSeconds;
    co_await nextFrame();
  }
  wait->setActive(false);
  closeButton_->setActive(true);
  // The reward is given when the time is up, not at closing, so it comes before `closed`.
  if (callbacks_.rewarded) callbacks_.rewarded();
}

void HouseScreen::close() {
  // A second click before the object is gone would otherwise report `closed` twice.
  if (object().isDestroying()) return;
  object().destroy();
  // Cleared before the callback, so that its handler can show another card at once.
  shown_ = nullptr;
  // Called without a test, so whoever shows a card must supply `closed`.
  callbacks_.closed();
}

}  // namespace lumbreck
