/*
 * Builds the spinner, the privacy dialog and the promotion of two other games, whose icons are
 * drawn in code. The dialog and the promotion row each keep one component, on the canvas or on the
 * row, and bind their buttons to its methods. Both promotion builders ask the service settings
 * first and add nothing when there is nothing to promote.
 */
#include "content/scenes/common/service_widgets.h"

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/services/service_settings.h"
#include "game/services/small/cross_promotion.h"
#include "game/services/small/device_checks.h"
#include "game/services/small/privacy_policy.h"
#include "game/services/start_up/ump_managerz.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

using ui::Shape;

constexpr Vec2 kPromotionSize{150, 150};
constexpr const char* kPrivacyNote =
    "Your progress and a short log of game events are kept on this device. Advertisements are shown only if you have "
    "accepted them.";

// A faint full ring with a brighter arc of 110 degrees over it, of the same radius and width; the
// arc is what makes the turning visible.
ui::SpritePtr spinnerSprite() {
  return Resources::cached<Sprite>("Art/Spinner", [] {
    constexpr Vec2 kMiddle{50, 50};
    ui::Painter painter(2.f * kMiddle);
    painter.fill(Shape::ring(kMiddle, 40, 12), theme::kText.withAlpha(0.25f));
    return painter.fill(Shape::arc(kMiddle, 40, 0, 110, 12), theme::kText).sprite();
  });
}

/// A game's icon: a road vehicle, given the outline of its body and of its windows.
ui::SpritePtr vehicleIcon(Color color, const Shape& body, const Shape& windows) {
  ui::Painter painter({100, 100}, 2);
  const Shape wheels = Shape::circle({30, 32}, 9) | Shape::circle({70, 32}, 9);
  painter.fill(painter.frame(20), ui::Paint::vertical(color, color.shaded(0.65f)));
  // The windows and a margin of 3 round each wheel are cut out before the wheels are added back,
  // so a wheel of radius 9 stands in a hole of radius 12 and stays distinct from the body.
  return painter.fill((body - windows - wheels.grown(3)) | wheels, theme::kText).sprite();
}

ui::SpritePtr carIcon() {
  // The cabin starts at 50 and the body reaches 52, so the two overlap and their union has no
  // seam.
  const Shape cabin = Shape::polygon({{26, 50}, {36, 68}, {60, 68}, {74, 50}});
  const Shape windows = Shape::polygon({{34, 53}, {39, 63}, {58, 63}, {65, 53}});
  return vehicleIcon(theme::kAccent, Shape::box({12, 32}, {88, 52}, 7) | cabin, windows);
}

ui::SpritePtr busIcon() {
  return vehicleIcon(rgb(0x2F7FD1), Shape::box({12, 32}, {88, 74}, 7), Shape::box({18, 53}, {82, 68}, 3));
}

// Either an empty store page for the first game or an empty name for the second is enough to leave
// out all promotion.
bool hasGamesToPromote() {
  const ServiceSettings& settings = ServiceSettings::current();
  return !settings.storePageOf(settings.firstPromotedGame).empty() && !settings.secondPromotedGame.empty();
}

void markAsAdvertisement(ui::Node button) {
  theme::label(button, "Mark", "Ad", theme::kSmallSize).at(ui::kTopRight, {-8, -4}, {56, 34});
}

}  // namespace

ui::Node addSpinner(ui::Node parent, std::string name) {
  const ui::Node spinner = parent.child(std::move(name)).size({72, 72});
  // The clip below finds this child by its name, so "Arc" has to match in both places.
  spinner.icon("Arc", spinnerSprite());
  return spinner.with<Animator>(playing(AnimationClip("Spin").spin("Arc", kForward, -360, 1).looped()),
                                AnimationClock::Real);
}

ui::Node addPrivacyDialog(ui::Node canvas) {
  const theme::Dialog dialog = theme::dialog(canvas, "PrivacyDialog", "Privacy", {1120, 500});
  // The component goes on the canvas and not on the dialog, so closing the dialog does not disable
  // it.
  PrivacyPolicy& policy = canvas.object().add<PrivacyPolicy>();
  policy.privacyPolicyDialogue = dialog.root;
  theme::closeButton(dialog.card, "PrivacyCloseBtn").onClick(policy, &PrivacyPolicy::noClicked);
  theme::label(dialog.body, "Note", kPrivacyNote).edge(ui::kTop, 190);

  const ui::Node row = dialog.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
  // Without a host there is no policy page to open, and the row then holds two buttons instead of
  // three.
  if (!ServiceSettings::current().makerHost.empty()) {
    theme::button(row, "PrivacyPageBtn", "Privacy policy").onClick(policy, &PrivacyPolicy::showPrivacyClicked);
  }
  // Two handlers are bound here: the one that OK uses as well, and then the one that opens the
  // consent options.
  theme::button(row, "PrivacyOptionsBtn", "Ad choices")
      .onClick(policy, &PrivacyPolicy::yesClicked)
      .onClick(policy, UmpManagerz::OnPrivacyOptionsButtonClicked);
  theme::button(row, "PrivacyOkBtn", "OK", theme::Style::Primary).onClick(policy, &PrivacyPolicy::yesClicked);
  return dialog.root;
}

std::optional<ui::Node> addPromotionButton(ui::Node parent) {
  if (!hasGamesToPromote()) return {};
  const ui::Node button = parent.button("CrossPromoBtn", nullptr).size(kPromotionSize).hidden();
  // The button grows from 0.4 of its size past full size, to 1.1 at 0.2, and settles at 1 at 0.3.
  button.with<Animator>(
      playing(AnimationClip("Enter").scale("", {{0, Vec3(0.4f)}, {0.2f, Vec3(1.1f)}, {0.3f, Vec3(1)}})));
  markAsAdvertisement(button);
  auto& promotion = button.object().add<CrossPromoAnimScripttt>();
  promotion.RcCarImage = carIcon();
  promotion.BusStuntsImage = busIcon();
  // The button was created hidden and is switched on only now, when the promotion component has
  // both its pictures and anything that runs on activation can find them.
  button.with<CrossAdbtns>().object().setActive(true);
  return button;
}

void addPromotionRow(ui::Node panel) {
  if (!hasGamesToPromote()) return;
  const ui::Node row = panel.row("Promotions", 24).edge(ui::kBottom, kPromotionSize.y, 120);
  auto& promotion = row.object().add<CrossPromotion>();
  // One component serves both buttons: it holds the two names, and each button calls a different
  // method of it.
  promotion.pname1 = ServiceSettings::current().firstPromotedGame;
  promotion.pname2 = ServiceSettings::current().secondPromotedGame;
  markAsAdvertisement(
      row.button("FirstGameBtn", carIcon()).size(kPromotionSize).onClick(promotion, &CrossPromotion::OpenMenuUTMLink));
  markAsAdvertisement(
      row.button("SecondGameBtn", busIcon()).size(kPromotionSize).onClick(promotion, &CrossPromotion::OpenPName2));
  row.with<CrossAdbtns>();
}

}  // namespace lumbreck
