/*
 * Plays stored solutions by gestures on the track, first for the puzzle and then for its conductor
 * variant. `TrackBot` waits before each move until building is possible and the engine is near,
 * while `ConductorBot` goes by the timetable's clock. Both stop making moves as soon as the
 * verdict is no longer open, then wait for a result panel, since `outcome` reads the panels. The
 * conductor's drags reuse `TrackBot::drag`.
 */
#include "playtest/bots/junction_bots.h"

#include "content/scenes/track_puzzle/level_files.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "game/modes/conductor/conductor_train.h"
#include "game/modes/conductor/connect_tracks_conductor.h"
#include "game/modes/conductor/game_manager_conductor.h"
#include "game/modes/track/connect_tracks.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using namespace track_puzzle;

constexpr float kGestureSeconds = 1;
/// Between a chance to act and the bot's taking it.
constexpr float kReactionSeconds = 0.4f;
constexpr float kPatienceSeconds = 120;
/// The bot reaches for a place on the track once it is this near to the engine.
constexpr float kReachAhead = 45;
// A strip of the conductor is this long, and longer by a share of its way to the side.
constexpr float kLeastStripLength = 26;
constexpr float kLengthOfOffset = 0.7f;

Outcome outcomeOf(const LevelManager& manager) {
  if (manager.GameComplete->isActive()) return Outcome::Won;
  return manager.GameFailed->isActive() ? Outcome::Lost : Outcome::None;
}

// Keeps the finger at least a pixel inside the screen, because a place in the world can project
// beyond its edge.
Vec2 fingerOn(Vec3 world) { return clamp(Player::screenPointOf(world), Vec2(1), Screen::size() - 2.f); }

/// False when the level has been decided first.
bool await(Player& player, const LevelManager& manager, std::string_view what, const std::function<bool()>& condition) {
  // A decided level also ends the wait, as the condition might then never come true.
  player.waitFor(
      what, [&] { return manager.verdict() != Verdict::Open || condition(); }, kPatienceSeconds);
  return manager.verdict() == Verdict::Open;
}

void awaitResult(Player& player, const LevelManager& manager) {
  player.waitFor(
      "the result", [&] { return outcomeOf(manager) != Outcome::None; }, kPatienceSeconds);
}

}  // namespace

void TrackBot::drag(Player& player, Vec3 from, Vec3 to) {
  player.press(fingerOn(from));
  // The share of the gesture that one frame covers: at 0.1 seconds a frame it is 0.1, so the drag
  // takes about ten frames.
  const float share = player.game().frameSeconds() / kGestureSeconds;
  // Each step projects the world point afresh, so the finger stays on the track while the view
  // moves.
  for (float done = share; done < 1; done += share) player.move(fingerOn(lerp(from, to, smoothStep(done))));
  player.release();
}

bool TrackBot::recognisesLevel() const { return GameManagerTrainInControl::instance && ConnectTracks::instance; }

Outcome TrackBot::outcome() const { return outcomeOf(*GameManagerTrainInControl::instance); }

void TrackBot::play(Player& player) {
  const GameManagerTrainInControl& manager = *GameManagerTrainInControl::instance;
  const ConnectTracks& builder = *ConnectTracks::instance;
  player.wait(kGestureSeconds);
  if (Player::canTap("StartBtn")) player.tap("StartBtn");

  for (const TrackLevel::Move& move : TrackLevel::load(kTrackRules.levelNumber()).solution) {
    const auto isAskedToHurry = [&] { return manager.handicon->isActive(); };
    const auto canBuild = [&] { return builder.canCreate && builder.canCreate2; };
    // A request to hurry also ends the wait, since it can come while building is not possible.
    if (!await(player, manager, "a chance to build", [&] { return canBuild() || isAskedToHurry(); })) break;
    player.wait(kReactionSeconds);
    // The button is held for a second, then the same move goes on.
    if (isAskedToHurry()) {
      player.press("RaceBtn");
      player.wait(kGestureSeconds);
      player.release();
    }
    // For a move that starts at x = 100, the wait ends once the reference point is past 55. A
    // start already passed gives a negative distance and counts as near.
    const auto isNear = [&] { return move.from.x - builder.referencePoint->position().x < kReachAhead; };
    if (!await(player, manager, "the next junction", isNear)) break;
    drag(player, move.from, move.to);
    player.waitFrame();
  }
  awaitResult(player, manager);
}

ConnectTracksconductor& ConductorBot::builderOf(int train) {
  // A train number outside the timetable's list throws here.
  const SceneObject& root = *Scenes::find<Trainconductormanagerconductor>()->Traindata.at(train).Train;
  // Inactive objects are searched too, so a builder is found even while it is switched off.
  return *root.findInTree<ConnectTracksconductor>(Include::Inactive);
}

void ConductorBot::tapTrain(Player& player, int train) {
  constexpr float kTapSeconds = 0.15f;
  player.press(fingerOn(builderOf(train).object().position()));
  player.wait(kTapSeconds);
  player.release();
  // The wait fills the tap up to the length of a full gesture, 0.15 + 0.85 seconds, so gestures do
  // not run into each other.
  player.wait(kGestureSeconds - kTapSeconds);
}

void ConductorBot::dragTrain(Player& player, int train, float toZ) {
  const ConnectTracksconductor& builder = builderOf(train);
  const Vec3 nose = builder.referencePoint->position();
  // A track 10 to the side of the nose needs a strip of 26 + 0.7 * 10 = 33.
  const float length = kLeastStripLength + kLengthOfOffset * std::abs(toZ - nose.z);
  // The strip runs from the nose towards smaller x when `leftTORight` is set and towards larger x
  // when it is not.
  TrackBot::drag(player, builder.object().position(), {nose.x + (builder.leftTORight ? -length : length), 0, toZ});
}

bool ConductorBot::recognisesLevel() const {
  return GameManagerTrainInControlconductor::instance && Scenes::find<Trainconductormanagerconductor>();
}

Outcome ConductorBot::outcome() const { return outcomeOf(*GameManagerTrainInControlconductor::instance); }

void ConductorBot::play(Player& player) {
  const LevelManager& manager = *GameManagerTrainInControlconductor::instance;
  const Trainconductormanagerconductor& timetable = *Scenes::find<Trainconductormanagerconductor>();
  const ConductorLevel level = ConductorLevel::load(kConductorRules.levelNumber());
  // A clock above 0 means that the level has already been started, so there is no button to wait
  // for.
  if (!timetable.elapsed()) {
    player.wait(kGestureSeconds);
    player.tapWhenShown("StartBtn");
  }
  for (const ConductorLevel::Move& move : level.solution) {
    // A move whose time has passed during the previous gesture is made at once, so the order holds
    // even when the times slip.
    if (!await(player, manager, "the next gesture", [&] { return timetable.elapsed() >= move.time; })) break;
    // A move without a track is a plain tap on the train. Track 0 is a valid choice, so the test
    // is for presence, not for a number.
    if (move.toTrack) {
      dragTrain(player, move.train, level.board.tracks[*move.toTrack].pointAt(0).z);
    } else {
      tapTrain(player, move.train);
    }
  }
  awaitResult(player, manager);
}

}  // namespace lumbreck
