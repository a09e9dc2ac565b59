/*
 * Runs the loading screen from the first progress to the moment the player goes on. `Apply` builds
 * the elements once and starts a loading phase; after that each frame takes the loader's progress,
 * moves the drawn bar toward it and lays everything out again for the panel's present size.
 * `ShowReady` swaps the loading card for the button and sets a deadline, and `readyUntil` holding
 * a value is what marks that phase. A tap and the deadline both end in `Continue`.
 */
#include "game/levels/loading_screen_skin.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/levels/level_identity.h"
#include "game/levels/prefab_level_catalog.h"
#include "game/levels/sceneloader.h"
#include "game/services/small/ad_banner_space.h"

namespace lumbreck {
namespace {

constexpr std::string_view kGameTitle = "Lumbreck";
constexpr std::array Tips{"Ease off the throttle early to keep passengers comfortable.",
                          "Red signal ahead? Brake early - sudden stops upset passengers.",
                          "Stop inside the green zone for a perfect platform arrival.",
                          "Watch the speed limit signs - overspeeding costs stars.",
                          "Use the horn before level crossings."};
// The keys are in lower case because `LoadingTitle::of` lowers the name before it compares.
constexpr std::pair<std::string_view, std::string_view> kModeNames[] = {
    {"career", "Career"}, {"cranecargo", "Crane Cargo"}, {"forkliftcargo", "Forklift Cargo"},
    {"cargo", "Cargo"},   {"challenge", "Challenge"},    {"racing", "Racing"}};

constexpr float kBarsPerRealSecond = 1.5f;
// Up to this share the fill is hidden; it would be about 12 units wide at most, too short for its
// rounded ends.
constexpr float kLeastVisibleFill = 0.02f;
constexpr float kPulseAmount = 0.035f;
constexpr double kPulseRadiansPerSecond = 5;

// At scale 1.
constexpr float kRightMargin = 40;
constexpr float kTitleDrop = 118;
constexpr float kCardLift = 30;
constexpr float kReadyLift = 38;
/// The loading card with its right margin.
constexpr float kCardReach = 720;
constexpr float kTrackInset = 2;
constexpr float kTrainLift = 12;

}  // namespace

// Looks only at the first word and splits off its trailing digits: "Career07" gives the stem
// "career" and the digits "07", read as 7. Missing digits, or a number too large for an int, leave
// the level empty.
LoadingTitle LoadingTitle::of(std::string_view levelName) {
  const std::string_view word = levelName.substr(0, levelName.find(' '));
  const std::string_view digits = word.substr(word.find_last_not_of("0123456789") + 1);
  const std::string stem = lowerCase(word.substr(0, word.size() - digits.size()));
  for (const auto& [key, mode] : kModeNames) {
    if (key != stem) continue;
    int number = 0;
    const bool numbered = std::from_chars(digits.begin(), digits.end(), number).ec == std::errc{};
    return {upperCase(mode), numbered ? fmt::format("Level {}", number) : ""};
  }
  return {upperCase(kGameTitle), ""};
}

Ref<LoadingScreenSkin> LoadingScreenSkin::Apply(Ref<SceneObject> panel) {
  if (!panel) return nullptr;
  // A skin that is there already is returned as it stands, without restarting its loading phase.
  if (const Ref<LoadingScreenSkin> existing = panel->get<LoadingScreenSkin>()) return existing;
  if (!panel->get<ui::Box>()) return nullptr;
  LoadingScreenSkin& skin = panel->add<LoadingScreenSkin>();
  skin.build();
  skin.BeginLoading();
  return skin;
}

void LoadingScreenSkin::BeginLoading() {
  onContinue = {};
  readyUntil.reset();
  shown = target = 0;
  readyGroup->object().setActive(false);
  bottomGroup->object().setActive(true);
  tipText->text = Random::shared().pick(Tips);
  // Forgetting the last name makes the title be set again even if the name is the same. A name
  // given by `HeadFor` stays in force.
  lastName.reset();
  refreshLayout();
}

void LoadingScreenSkin::HeadFor(int levelId) {
  const auto catalog = PrefabLevelCatalog::Instance();
  const auto* entry = catalog ? catalog->Find(levelId) : nullptr;
  // An unknown id still sets a heading, an empty one, which shows the game's title rather than
  // falling back to the loader's target.
  heading = entry ? entry->levelName() : "";
  refreshLayout();
}

void LoadingScreenSkin::SetProgress(float value) { target = std::max(target, clamp01(value)); }

void LoadingScreenSkin::ShowReady(std::function<void()> continueAction) {
  onContinue = std::move(continueAction);
  shown = target = 1;
  refreshLayout();
  readyUntil = Time::realNow() + std::max(*AutoContinueSeconds, 0.f);
  bottomGroup->object().setActive(false);
  readyGroup->object().setActive(true);
}

// The deadline and the action are cleared before the action runs. A second call then does nothing,
// and a new phase that the action starts on this skin is not wiped out afterwards.
void LoadingScreenSkin::Continue() {
  if (!IsReady()) return;
  readyUntil.reset();
  if (const std::function<void()> action = std::exchange(onContinue, {})) action();
}

void LoadingScreenSkin::onAfterFrame() {
  if (!container) return;
  // Repeated each frame, so that a child switched on by other code is hidden again.
  for (const Ref<SceneObject>& child : legacy) setActiveIfSet(child, false);
  container->object().moveToLastSibling();
  if (Sceneloader::IsLoading()) SetProgress(Sceneloader::Progress());
  shown = moveTowards(shown, target, kBarsPerRealSecond * Time::realDelta());
  refreshLayout();
  if (readyUntil) countDown(*readyUntil);
}

void LoadingScreenSkin::countDown(double until) {
  const double remaining = std::max(until - Time::realNow(), 0.0);
  // Rounded up, so 2.2 seconds left reads 3, and 0 appears only when the time is over.
  countdownText->text = std::to_string(static_cast<int>(std::ceil(remaining)));
  const auto swing = static_cast<float>(std::sin(kPulseRadiansPerSecond * Time::realNow()));
  readyButton->object().setLocalScale(1 + kPulseAmount * swing);
  if (remaining <= 0) Continue();
}

void LoadingScreenSkin::refreshLayout() {
  const Vec2 room = container->rect().size();
  // By height alone the card would be wider than a portrait screen.
  const float scale = std::min(room.y / RefHeight, room.x / (kCardReach + kRightMargin));
  // A panel without a size yet gives scale 0; the layout then waits for a later frame.
  if (!(scale > 0)) return;
  refreshTitle();

  // The right side is the card's left edge. In a room 1280 by 720 the scale is 1 and the edge lies
  // at 560, so a banner 600 wide lifts the card and the button above itself, while one 500 wide
  // does not.
  const bool bannerReachesUnder = AdBannerSpace::LeftWidth(object()) > room.x - kCardReach * scale;
  const float leastLift = bannerReachesUnder ? AdBannerSpace::BottomHeight(object()) : 0;
  const auto place = [scale](ui::Box& group, float y) {
    group.object().setLocalScale(scale);
    group.setPosition({-kRightMargin * scale, y});
  };
  place(*titleGroup, -kTitleDrop * scale);
  place(*bottomGroup, std::max(kCardLift * scale, leastLift));
  place(*readyGroup, std::max(kReadyLift * scale, leastLift));

  const float filled = std::max(0.f, (track->size.x - 2 * kTrackInset) * shown);
  fill->size.x = filled;
  fill->object().setActive(shown > kLeastVisibleFill);
  train->setPosition({filled + kTrackInset, kTrainLift});
  percentText->text = fmt::format("{}%", roundHalfToEven(shown * 100));
}

void LoadingScreenSkin::refreshTitle() {
  const bool named = Sceneloader::IsLoading() && !Sceneloader::TargetName().empty();
  const std::string name = heading ? *heading : named ? Sceneloader::TargetName() : LevelIdentity::CurrentName();
  // Only a changed name sets the texts and measures them again.
  if (std::exchange(lastName, name) != name) showTitle(LoadingTitle::of(name));
}

}  // namespace lumbreck
