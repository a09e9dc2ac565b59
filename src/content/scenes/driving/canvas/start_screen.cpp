/*
 * Covers the waiting level with a transparent, touchable picture and a briefing card whose texts
 * follow from the current level's id. While the briefing is up, the controls are invisible. The
 * start button calls the game master and sounds the train's horn. When the screen is disabled, it
 * drops the briefing, brings the controls back and turns the picture opaque, so the same object
 * serves as a loading screen when it is enabled again.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/art/key_art.h"
#include "content/scenes/driving/canvas/canvas_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/levels/level_identity.h"
#include "game/levels/loading_screen_skin.h"
#include "game/missions/game_master.h"
#include "game/theme/motion.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"
#include "game/world/events/random_horn_player.h"

namespace lumbreck::driving_screen {
namespace {

struct Mode {
  LevelRange levels;
  const char* name;
  const char* goal;
};

// The search takes the first range that holds the id, so the ranges must not overlap.
constexpr std::array kModes{
    Mode{kChallengeLevels, "Challenge", "Mind the signals and junctions, and stop at the platform."},
    Mode{kCareerLevels, "Career", "Arrive on time, keep the ride smooth and stop in the green zone."},
    Mode{kCargoLevels, "Cargo", "Collect the wagons and bring them to the yard."},
    Mode{kRacingLevels, "Racing", "Beat the other train to the finish."},
    Mode{kForkliftLevels, "Forklift Cargo", "Move the pallets with the forklift, then deliver the load."},
    Mode{kCraneLevels, "Crane Cargo", "Load the train with the crane, then deliver the freight."}};

/// Briefs the player over the waiting level. Once dismissed, it is the loading screen that leaving shows.
class StartScreen final : public Component {
 public:
  void onStart() override {
    const int id = LevelIdentity::CurrentId();
    const auto* found =
        std::find_if(kModes.begin(), kModes.end(), [id](const Mode& one) { return one.levels.contains(id); });
    // An id outside all the ranges leaves the texts as they were built.
    if (found == kModes.end()) return;
    mode->text = found->name;
    // Ids run on across the modes, but the player sees a number within the mode: in a range that
    // starts at 21, id 23 reads "Level 3".
    level->text = fmt::format("Level {}", id - found->levels.first + 1);
    // A level can write its own goal through `DrivingCanvas::goal` before this runs, and that text
    // wins over the mode's.
    if (goal->text.empty()) goal->text = found->goal;
  }

  void onEnable() override {
    // The skin waits until the briefing has gone; before that the level has to stay visible behind
    // the card.
    if (!briefing->isActiveSelf()) LoadingScreenSkin::Apply(object());
  }

  void onDisable() override {
    setActiveIfSet(briefing, false);
    if (hud) hud->alpha = 1;
    // The picture was built with an alpha of 0 and must hide the level from the next showing on.
    if (const Ref<ui::Image> backdrop = object().get<ui::Image>()) backdrop->color.a = 1;
  }

  Ref<SceneObject> briefing;
  /// Out of sight while it cannot be touched.
  Ref<ui::Group> hud;
  Ref<ui::Text> mode;
  Ref<ui::Text> level;
  Ref<ui::Text> goal;
};

/// The train sounds its own horn as it sets off. Left disabled, the player does not sound one of its own accord.
RandomHornPlayer& addDepartureHorn(TrainMove& move) {
  SceneObject& horn = move.object().addChild("DepartureHorn");
  horn.add<AudioSource>();
  auto& player = horn.add<RandomHornPlayer>();
  player.setEnabled(false);
  return player;
}

// Wraps around when there are more trains than horns: with 4 horns, train 5 would sound horn 1.
int hornOfTrain() { return selectedTrain() % static_cast<int>(sounds::kHorns.size()); }

}  // namespace

void addStartScreen(ui::Node canvas, ui::Node hud, const Wiring& wiring) {
  const ui::Node root = canvas.image("LoadingScreen", keyArt(), kWhite.withAlpha(0)).touchable();
  root.get<ui::Image>().aspect = ui::Aspect::Cover;
  const ui::Node briefing = root.child("Briefing");
  // Darkens the lower 60% of the screen, behind the card.
  briefing.image("Shade", theme::fadeSprite(), kBlack.withAlpha(0.55f)).stretch({0, 0}, {1, 0.6f});
  // On the right, clear of the banner at the bottom left.
  const ui::Node card = theme::card(briefing, "Card").at(ui::kBottomRight, {-56, 56}, {700, 440});
  const ui::Node text = card.child("Text").inset({44, theme::kMargin});

  StartScreen& screen = root.object().add<StartScreen>();
  screen.briefing = briefing;
  screen.hud = hud.alpha(0);
  screen.mode = theme::heading(text, "Mode", "", theme::kBodySize, theme::kAccent).edge(ui::kTop, 44).align(ui::kLeft);
  screen.level = theme::heading(text, "Level", "", 72).edge(ui::kTop, 88, 40).align(ui::kLeft);
  screen.goal = theme::label(text, "Goal", "", 32, theme::kMutedText).edge(ui::kTop, 110, 134).align(ui::kTopLeft);
  // The pivot is in the middle so that the pulse grows the button evenly on all sides. The horn is
  // chosen here, while the screen is built, and not at the click.
  theme::button(text, "StartBtn", "Start", theme::Style::Primary, theme::Icon::Play)
      .edge(ui::kBottom, 112)
      .pivot(ui::kCenter)
      .with<theme::Pulse>(0.015f)
      .onClick(wiring.master, &GameMaster::startcontinueBtn_click)
      .onClick(addDepartureHorn(wiring.move), &RandomHornPlayer::playhorn, hornOfTrain());
  wiring.screen.goal = screen.goal;
  // The game master gets the root, which carries `StartScreen`, so switching it runs `onEnable`
  // and `onDisable`.
  wiring.master.LoadingScreen = root;
}

}  // namespace lumbreck::driving_screen
