/*
 * Shows a finished mission's result on a card and reveals it step by step. `AttachOrGet` builds
 * the card once and wires its buttons; `PopulateResult` fills in the texts, stores the stars,
 * total and bar fill in the `pending` fields, and calls `StartReveal`. `Reveal` then animates the
 * parts in turn from those fields. Whether it runs out, is skipped by a press or is cut off by
 * disabling, it ends in `ApplyRevealEnd`, which puts everything in its final pose and lets a
 * waiting popup appear.
 */
#include "game/missions/cards/career_mission_complete_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "game/missions/cards/card_texts.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/speed_limit_notice.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

using View = cards::ResultCardView;

constexpr float CardHeightWithStars = 635;
constexpr Vec2 kLargestShare{0.4f, 0.76f};

// The reveal's steps, in seconds.
constexpr float CardIn = 0.4f;
constexpr float StarPop = 0.32f;
constexpr float kStarSquash = 0.12f;
constexpr float StarGap = 0.16f;
constexpr float RowIn = 0.22f;
constexpr float RowGap = 0.12f;
constexpr float kBannerIn = 0.18f;
constexpr float CountUp = 0.9f;
constexpr float kBannerPulse = 0.2f;
constexpr float kProgressIn = 0.2f;
constexpr float BarFill = 0.9f;
constexpr float ButtonsIn = 0.25f;

Sequence over(float seconds, std::function<void(float)> body) {
  // Runs on real time, so the reveal goes on even if the game's clock is stopped.
  return tween({.seconds = seconds, .realTime = true}, std::move(body));
}

/// Rises from 0 to 1 and falls back.
float swell(float t) { return std::sin(kPi * t); }

void SetStarDrop(ui::Node star, float t) {
  // The star falls from 2.4 times its size and a 30 degree tilt, and is opaque after a third of
  // the time. `easeOutBack` carries it a little past its resting pose, which the unclamped blends
  // let through.
  const float landed = easeOutBack(t);
  star.scale(lerpUnclamped(2.4f, 1.f, landed)).rotate(lerpUnclamped(-30.f, 0.f, landed)).alpha(clamp01(3 * t));
}

void poseRow(const View::Row& row, float t) {
  ui::Node(*row.root).alpha(t).object().setLocalScale({lerp(0.9f, 1.f, easeOutCubic(t)), 1, 1});
  row.coins->object().setLocalScale(punch(t, 1.3f, 0.6f));
}

void poseBanner(const View& view, float t) { ui::Node(*view.totalBanner).alpha(t).scale(lerp(0.9f, 1.f, t)); }

void fadeProgress(const View& view, float alpha) {
  ui::Node(view.starsProgressText->object()).alpha(alpha);
  ui::Node(*view.starsProgressTrack).alpha(alpha);
}

void showInFront(SceneObject& popup) {
  popup.setActive(true);
  popup.moveToLastSibling();
}

AudioClipPtr loadSfx(std::string_view name) {
  return Resources::load<AudioClip>(cards::artPath("Sfx/" + std::string(name)));
}

/// Heard although completion silences the level.
AudioSource& MakeSource(SceneObject& card) {
  AudioSource& source = card.add<AudioSource>();
  source.ignoreListenerVolume = source.ignoreListenerPause = true;
  return source;
}

}  // namespace

CareerMissionCompleteUI::CareerMissionCompleteUI() : fit_(CardHeightWithStars, kLargestShare) {}

Ref<CareerMissionCompleteUI> CareerMissionCompleteUI::AttachOrGet(Ref<SceneObject> missionCompleteRoot) {
  if (!missionCompleteRoot) return {};
  // Looks among inactive objects too, or a card that is hidden would be built a second time.
  Ref<CareerMissionCompleteUI> card = missionCompleteRoot->findInTree<CareerMissionCompleteUI>(Include::Inactive);
  if (!card) {
    const ui::Node root = ui::Node(*missionCompleteRoot).child("CareerMissionCompleteCard");
    card = root.with<CareerMissionCompleteUI>();
    card->view_.build(root);
    card->view_.arrange(card->includePassengerComfort);
  }
  card->WireActionButtons();
  return card;
}

// Needs the card to be a child of the mission panel. It may run again on the same card, since
// `forwardClicks` drops the old handlers first.
void CareerMissionCompleteUI::WireActionButtons() const {
  const SceneObject& panel = *object().parent();
  cards::forwardClicks(*view_.menuButton, panel, "MenuBtn");
  cards::forwardClicks(*view_.nextButton, panel, "NextBtn");
  // Without a restart button on the panel the game master is called directly. `forwardClicks` has
  // emptied the handlers by then, so this is the only one.
  if (!cards::forwardClicks(*view_.restartButton, panel, "RestartBtn") && GameMaster::_instance) {
    view_.restartButton->onClick.subscribe(GameMaster::_instance, &GameMaster::Restart_Click);
  }
}

void CareerMissionCompleteUI::PopulateResult(const CareerResult& result) {
  const auto& [run, score, progress] = result;
  SpeedLimitUIfALSE::HideAllUnder(object());
  // Comes before `StartReveal`, which can run the reveal only on an active card.
  object().setActive(true);
  // Arranged anew for each result, because `includePassengerComfort` may have changed since the
  // card was built.
  view_.arrange(includePassengerComfort);
  view_.showStars(score.stars());

  const bool hasZone = !PrecisionParkingZone::All().empty();
  view_.rows[View::kParkingRow].label->text = cards::parkingLabel(score.parking, hasZone);
  view_.rows[View::kTimeRow].label->text = cards::onTimeLabel(run.elapsedSeconds, run.targetSeconds);
  view_.rows[View::kRouteRow].show(true, score.routeCoins);
  // Goes by the coins and not by `earned`, so that a partial parking reward is listed too. The
  // route row is shown whatever it paid.
  view_.rows[View::kParkingRow].show(score.parking.coins > 0, score.parking.coins);
  view_.rows[View::kTimeRow].show(score.onTime.earned, score.onTime.coins);
  view_.rows[View::kFinesRow].show(score.zeroFines.earned, score.zeroFines.coins);
  view_.rows[View::kComfortRow].show(score.comfort.earned, score.comfort.coins);
  view_.starsProgressText->text = cards::progressLine(progress);

  pendingStars = score.stars();
  pendingTotal = score.totalCoins();
  // The share of the bar to fill: 12 stars out of 30 give 0.4.
  pendingFill = fractionBetween(0, static_cast<float>(progress.most), static_cast<float>(progress.collected));
  StartReveal();
}

void CareerMissionCompleteUI::ShowWhenRevealed(Ref<SceneObject> popup) {
  if (!popup) return;
  if (isRevealing()) {
    popup->setActive(false);
    showAfterReveal = popup;
  } else {
    showInFront(*popup);
  }
}

void CareerMissionCompleteUI::onEnable() {
  // Starts the reveal that was asked for while the card could not run it.
  if (revealPending) StartReveal();
}

void CareerMissionCompleteUI::onDisable() {
  // Finishes the reveal at once, so that the card is not found half revealed when it is enabled
  // again.
  if (revealing_) ApplyRevealEnd();
}

void CareerMissionCompleteUI::onFrame() {
  // A press anywhere skips to the end.
  if (revealing_ && Input::wentDown(MouseButton::Primary)) ApplyRevealEnd();
}

// Clears away an earlier reveal and hides the parts before the first step, so that none shows too
// soon. If the card is not running, the reveal is left to `onEnable`; of the two flags exactly one
// is set here.
void CareerMissionCompleteUI::StartReveal() {
  revealRoutine.stop();
  StopCoinLoop();
  poseAll(0);
  revealing_ = isRunning();
  revealPending = !revealing_;
  if (revealing_) revealRoutine = startSequence(Reveal());
}

// `Reveal` calls this as its last statement, so stopping the routine from inside it cuts nothing
// off. The coin loop is stopped here as well, since a skip can come in the middle of the count.
void CareerMissionCompleteUI::ApplyRevealEnd() {
  revealRoutine.stop();
  revealing_ = false;
  StopCoinLoop();
  poseAll(1);
  // The reference is emptied as it is taken, so a popup is brought up once.
  if (const Ref<SceneObject> popup = std::exchange(showAfterReveal, nullptr)) showInFront(*popup);
}

// Called with 0 for the hidden start and 1 for the finished card, which makes the exact comparison
// with 1 sound. A part that gets an animation in `Reveal` needs its pose here too, or a skip would
// leave it unfinished.
void CareerMissionCompleteUI::poseAll(float progress) {
  ui::Node(object()).alpha(fit_.slideIn(progress));
  for (const Ref<ui::Image>& star : view_.starImages) SetStarDrop(star->object(), progress);
  for (const View::Row& row : view_.rows) poseRow(row, progress);
  poseBanner(view_, progress);
  view_.totalCoinsText->text = cards::totalLine(progress < 1 ? 0 : pendingTotal);
  fadeProgress(view_, progress);
  view_.showProgress(progress * pendingFill);
  SetButtonsVisible(progress, progress == 1);
}

// Alpha and touch are set apart, so that the buttons can fade in without taking presses. `Reveal`
// passes false, and they come alive in `poseAll(1)`.
void CareerMissionCompleteUI::SetButtonsVisible(float alpha, bool interactive) const {
  for (const Ref<ui::Button>& button : view_.buttons()) {
    ui::Group& group = button->object().getOrAdd<ui::Group>();
    group.alpha = alpha;
    group.interactable = group.takesTouches = interactive;
  }
}

Sequence CareerMissionCompleteUI::Reveal() {
  PlaySfx("whoosh", 0.9f);
  co_await over(CardIn, [this](float t) { ui::Node(object()).alpha(fit_.slideIn(t)); });
  co_await revealStars();
  co_await revealRows();
  co_await revealTotal();
  co_await revealProgress();
  PlaySfx("finish", 0.9f);
  co_await over(ButtonsIn, [this](float t) { SetButtonsVisible(t, false); });
  ApplyRevealEnd();
}

// Stars not earned drop in too, but without sound or squash. Earned ones rise in pitch: 1, 1.12,
// 1.24.
Sequence CareerMissionCompleteUI::revealStars() {
  for (int index = 0; index < kMostStars; ++index) {
    const Ref<SceneObject> star = view_.starImages[index]->object();
    const bool earned = index < pendingStars;
    if (earned) PlaySfx("star", 1, 1 + 0.12f * static_cast<float>(index));
    co_await over(StarPop, [star](float t) { SetStarDrop(*star, t); });
    if (earned) {
      // Halfway through, the star is 1.12 wide and 0.9 high; at the end it is back at 1.
      co_await over(kStarSquash, [star](float t) {
        star->setLocalScale({1 + 0.12f * swell(t), 1 - 0.1f * swell(t), 1});
      });
    }
    co_await realSeconds(StarGap);
  }
}

Sequence CareerMissionCompleteUI::revealRows() {
  for (int index = 0; index < View::kRowCount; ++index) {
    // A row hidden by `PopulateResult` takes no time. The pitch follows the row's place in the
    // list, so a skipped row leaves a gap in the rising notes.
    if (!view_.rows[index].root->isActiveSelf()) continue;
    PlaySfx("row", 0.8f, 1 + 0.08f * static_cast<float>(index));
    co_await over(RowIn, [this, index](float t) { poseRow(view_.rows[index], t); });
    co_await realSeconds(RowGap);
  }
}

Sequence CareerMissionCompleteUI::revealTotal() {
  co_await over(kBannerIn, [this](float t) { poseBanner(view_, t); });
  StartCoinLoop();
  co_await over(CountUp, [this](float t) {
    // Counts fast at first and slowly at the end: halfway through, a total of 1000 already reads
    // 875.
    view_.totalCoinsText->text = cards::totalLine(roundHalfToEven(easeOutCubic(t) * static_cast<float>(pendingTotal)));
  });
  StopCoinLoop();
  PlaySfx("row", 1, 1.5f);
  co_await over(kBannerPulse, [this](float t) { view_.totalBanner->setLocalScale(1 + 0.08f * swell(t)); });
}

Sequence CareerMissionCompleteUI::revealProgress() {
  co_await over(kProgressIn, [this](float t) { fadeProgress(view_, t); });
  PlaySfx("whoosh", 0.5f, 1.4f);
  // Eases up to `pendingFill` and not to a full bar: a fill of 0.4 stands at 0.35 halfway through.
  co_await over(BarFill, [this](float t) { view_.showProgress(easeOutCubic(t) * pendingFill); });
}

void CareerMissionCompleteUI::PlaySfx(std::string_view name, float volume, float pitch) {
  const AudioClipPtr clip = *SfxEnabled ? loadSfx(name) : nullptr;
  // Stays silent when sound is off or the clip is missing, and then makes no audio source either.
  if (!clip) return;
  if (!sfxSource) sfxSource = MakeSource(object());
  sfxSource->pitch = pitch;
  sfxSource->playOneShot(clip, sfxVolume * volume);
}

void CareerMissionCompleteUI::StartCoinLoop() {
  if (!*SfxEnabled) return;
  // The loop has a source of its own, so that it can be stopped without cutting off the single
  // sounds.
  if (!sfxLoopSource) sfxLoopSource = MakeSource(object());
  sfxLoopSource->clip = loadSfx("coins");
  sfxLoopSource->loop = true;
  sfxLoopSource->volume = sfxVolume * 0.7f;
  sfxLoopSource->play();
}

void CareerMissionCompleteUI::StopCoinLoop() const {
  // May be called before a loop was ever started, when there is no source yet.
  if (sfxLoopSource) sfxLoopSource->stop();
}

}  // namespace lumbreck
