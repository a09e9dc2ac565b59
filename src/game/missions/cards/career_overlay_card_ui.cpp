/*
 * Builds and drives the two overlay cards, pause and failure, from one component whose kind picks
 * the look, the content and the texts. AttachOrGet builds a card once under its panel; from then
 * on each showing goes through onEnable, which refreshes the texts and then starts the Reveal
 * sequence. The card's buttons pass their clicks on to the panel's own buttons by name, so
 * renaming those breaks the link. Disabling the card stops the sequence wherever it is, and the
 * next showing starts it afresh.
 */
#include "game/missions/cards/career_overlay_card_ui.h"

#include <fmt/core.h>

#include "game/levels/level_identity.h"
#include "game/missions/cards/card_texts.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/hud/speed_limit_notice.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

using cards::place;
using cards::Region;

struct KindLook {
  const char* name;
  const char* title;
  std::string_view headerArt;
  float height;
  float slideSeconds;
};

// The kind's number is the index, so the rows must stand in the order of the enum: Pause is 0 and
// Failed is 1. A new kind needs a row here too, or the read runs past the end.
const KindLook& lookOf(CareerOverlayCardUI::Kind kind) {
  static constexpr KindLook kLooks[] = {{"CareerPauseCard", "LEVEL PAUSED", "card-header-blue", 446, 0.28f},
                                        {"CareerFailedCard", "MISSION FAILED", "card-header-red", 350, 0.4f}};
  return kLooks[static_cast<int>(kind)];
}

constexpr Vec2 kLargestShare{0.42f, 0.82f};
constexpr float kHeightAllowance = 70;
constexpr Color kLateInk{0.7f, 0.12f, 0.1f, 1};
constexpr Region kReasonRegion{12, 10, 356, 40};

constexpr float kInfoInSeconds = 0.18f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeReach = 7;
constexpr float kShakeSwings = 3;

ui::Node addArt(ui::Node parent, std::string name, std::string_view key, Color tint = kWhite) {
  const ui::Node art = parent.image(std::move(name), cards::loadArt(key), tint);
  art.get<ui::Image>().borderDensity = cards::kSliceMultiplier;
  return art;
}

ui::Node addText(ui::Node parent, std::string name, std::string text, float size, Color ink, const Region& region) {
  const ui::Node node = place(parent.text(std::move(name), std::move(text), size, ink), region);
  node.get<ui::Text>().style.truncates = true;
  return node;
}

/// "Menu" makes "MenuButton", which presses the panel's "MenuBtn".
void addAction(ui::Node card, const std::string& action, const cards::ButtonLook& look, const Region& region,
               float fontSize) {
  const ui::Node button = place(cards::addButton(card, action + "Button", look, fontSize), region);
  cards::dressButton(button, look);
  // The card's parent is the component's own object, and the parent of that is the panel. The card
  // must therefore already hang under the panel, as it does when Build runs.
  cards::forwardClicks(button.get<ui::Button>(), *card.object().parent()->parent(), action + "Btn");
}

// The result only views `text` or the fallback, so it must be used while that string lives; the
// callers here use it up within one expression.
std::string_view orElse(const std::string& text, std::string_view fallback) { return text.empty() ? fallback : text; }

}  // namespace

// The fit gets the card's height plus the allowance: 446 + 70 = 516 for the pause card and 350 +
// 70 = 420 for the failure card.
CareerOverlayCardUI::CareerOverlayCardUI(Kind kind)
    : kind(kind), fit_(lookOf(kind).height + kHeightAllowance, kLargestShare) {}

Ref<CareerOverlayCardUI> CareerOverlayCardUI::AttachOrGet(Ref<SceneObject> panelRoot, Kind kind) {
  if (!panelRoot) return {};
  // Inactive objects are searched as well, since a hidden card would otherwise be built a second
  // time. A card that is found is returned as it is, whatever `kind` asks for.
  if (const auto existing = panelRoot->findInTree<CareerOverlayCardUI>(Include::Inactive)) return existing;
  // The child starts inactive so that onEnable waits for setActive below. On an active object it
  // would run before Build, find card_ empty and return without texts or reveal.
  SceneObject& root = panelRoot->addInactiveChild(lookOf(kind).name);
  CareerOverlayCardUI& card = root.add<CareerOverlayCardUI>(kind);
  card.Build();
  card.HideLegacyChildren();
  root.setActive(true);
  return card;
}

void CareerOverlayCardUI::HideLegacyChildren() const {
  cards::hideSiblingsOf(object());
  // The panel's image sits on the parent and not on a sibling, so it is switched off separately.
  // Only the image goes, because deactivating the panel would hide the card too.
  if (const Ref<ui::Image> dimmer = object().parent()->get<ui::Image>()) dimmer->setEnabled(false);
}

void CareerOverlayCardUI::Build() {
  const KindLook& look = lookOf(kind);
  const ui::Node root = ui::Node(object()).at(ui::kBottomRight, {}, {cards::kCardWidth, look.height});
  cards::addBackdrop(root, 4000, 0.62f);
  const ui::Node card = addArt(root, "CardPanel", "card-frame").alpha(1);
  card_ = card;
  place(addArt(card, "HeaderBar", look.headerArt), {21, 23, 408, 95})
      .text("HeaderTitle", look.title, 30)
      .bold()
      .inset({8, 4})
      .shadow({1.5f, -2}, kBlack.withAlpha(0.35f));
  if (kind == Kind::Pause) {
    buildPauseContent(card);
  } else {
    buildFailureContent(card);
  }
}

void CareerOverlayCardUI::buildPauseContent(ui::Node card) {
  constexpr std::array kLabels{"Level:", "Distance left:", "Time:"};
  const ui::Node box = place(addArt(card, "InfoBox", "card-box"), {35, 134, 380, 118}).alpha(1);
  infoBox_ = box;
  for (std::size_t line = 0; line < kLabels.size(); ++line) {
    // The lines start at 14, 45 and 76; the last is 30 high and ends at 106, inside the box's 118.
    const float y = 14 + 31 * static_cast<float>(line);
    addText(box, fmt::format("Label_{}", line + 1), kLabels[line], 19, cards::kLabelInk, {22, y, 180, 30})
        .align(ui::kLeft);
    infoValues[line] = addText(box, fmt::format("Value_{}", line + 1), "", 20, cards::kValueInk, {170, y, 190, 30})
                           .bold()
                           .align(ui::kRight)
                           .shrinkToFit(13);
  }
  addAction(card, "Resume", cards::kResumeButton, {38, 268, 374, 64}, 26);
  addAction(card, "Restart", cards::kRestartButton, {38, 344, 183, 56}, 21);
  addAction(card, "Menu", cards::kMenuButton, {229, 344, 183, 56}, 21);
}

void CareerOverlayCardUI::buildFailureContent(ui::Node card) {
  const ui::Node box = place(addArt(card, "InfoBox", "card-box", {1, 0.86f, 0.86f, 1}), {35, 134, 380, 96}).alpha(1);
  infoBox_ = box;
  reasonText = addText(box, "Reason", "", 23, {0.47f, 0.08f, 0.08f, 1}, kReasonRegion).bold().shrinkToFit(15);
  tipText = addText(box, "Tip", "", 16, {0.38f, 0.18f, 0.12f, 1}, {12, 52, 356, 34}).shrinkToFit(12);
  addAction(card, "Menu", cards::kMenuButton, {38, 246, 183, 58}, 22);
  addAction(card, "Restart", cards::kRestartButton, {229, 246, 183, 58}, 22);
}

void CareerOverlayCardUI::onEnable() {
  if (!card_) return;
  SpeedLimitUIfALSE::HideAllUnder(object());
  if (kind == Kind::Pause) {
    showProgress();
  } else {
    showFailure();
  }
  revealRoutine = startSequence(Reveal());
}

void CareerOverlayCardUI::showProgress() const {
  // The names bind by position, so they must follow the order of kLabels in buildPauseContent.
  const auto& [level, distanceLeft, time] = infoValues;
  const Ref<GameMaster> master = GameMaster::_instance;
  const Ref<CareerLevelTimer> timer = master ? master->careerLevelTimer : nullptr;
  level->text = cards::FormatLevelName(LevelIdentity::CurrentName());
  distanceLeft->text = master ? fmt::format("{:.1f} km", master->DistnaceinKM) : "--";
  time->text = timer ? cards::timeAgainstTarget(timer->ElapsedSeconds(), timer->targetTimeSeconds) : "--";
  // Both cases set the colour, so the red of a late run does not linger after a new run has begun.
  if (timer) time->color = timer->IsOnTime() ? cards::kValueInk : kLateInk;
}

void CareerOverlayCardUI::showFailure() const {
  reasonText->text = orElse(MissionFailReason::Reason(), "Mission failed");
  tipText->text = fmt::format("Tip: {}", orElse(MissionFailReason::Tip(), "Watch the signals and brake early."));
}

Sequence CareerOverlayCardUI::Reveal() {
  // Touches stay off until the last step, so a tap during the reveal presses nothing. If the card
  // is disabled midway they stay off until a later reveal has run to its end.
  card_->interactable = card_->takesTouches = false;
  infoBox_->alpha = 0;
  co_await tween({.seconds = lookOf(kind).slideSeconds, .realTime = true},
                 [this](float t) { card_->alpha = fit_.slideIn(t); });
  co_await tween({.seconds = kInfoInSeconds, .realTime = true}, [this](float t) { infoBox_->alpha = t; });
  // Only the failure card has a reason text, so the pause card ends its reveal without the shake.
  if (reasonText) {
    co_await tween({.seconds = kShakeSeconds, .realTime = true}, [this](float t) {
      // The swing fades out over three full waves: at t = 1/12 it is 7 * 11/12 * 1, about 6.4, and
      // at t = 1 it is 0, which leaves the text back in its region.
      const float swing = kShakeReach * (1 - t) * std::sin(kShakeSwings * kTau * t);
      reasonText->box().setPosition({kReasonRegion.x + swing, -kReasonRegion.y});
    });
  }
  card_->interactable = card_->takesTouches = true;
}

}  // namespace lumbreck
