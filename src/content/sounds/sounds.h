// Every sound of the game by resource path, for the scenes to pick from. The clips that the sound service plays by
// name lie under "TrainSfx/" and are listed with their recipes.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace lumbreck {

class AudioSource;
class SceneObject;

namespace sounds {

using Path = std::string_view;

/// Registers every clip with `Resources`, and the gate that silences the game while sound is switched off.
void registerAll();
AudioClipPtr clip(Path path);

/// Adds a flat source that is ready to `play()` that clip, looping if the clip is a loop.
AudioSource& addSource(SceneObject& object, Path path, float volume = 1);
/// Adds a child whose source starts whenever the child is shown. The child starts inactive.
SceneObject& addSoundObject(SceneObject& parent, std::string_view name, Path path, float volume = 1);
/// Adds a child that plays that loop from its place in the world for as long as `parent` is active.
void addPlacedLoop(SceneObject& parent, Path path, float volume = 1);

/// A train's engine under way (made for pitches of 0.7 to 1.45) and standing. Both sit well at `kEngineVolume`.
struct EngineLoops {
  Path running;
  Path idle;
};
inline constexpr float kEngineVolume = 0.55f;
inline constexpr EngineLoops kCommuterEngine{"Engines/commuter_run", "Engines/commuter_idle"};
inline constexpr EngineLoops kDieselEngine{"Engines/diesel_run", "Engines/diesel_idle"};
inline constexpr EngineLoops kSteamEngine{"Engines/steam_run", "Engines/steam_idle"};
inline constexpr EngineLoops kFreightEngine{"Engines/freight_run", "Engines/freight_idle"};
inline constexpr EngineLoops kExpressEngine{"Engines/express_run", "Engines/express_idle"};
inline constexpr EngineLoops kBulletEngine{"Engines/bullet_run", "Engines/bullet_idle"};
/// By "SelectTrain".
inline constexpr std::array kTrainEngines{kCommuterEngine, kDieselEngine,  kSteamEngine,
                                          kExpressEngine,  kFreightEngine, kBulletEngine};

/// The engine coming to life as a level opens: for every train but the steam train, and for that one.
struct EngineStarts {
  Path modern;
  Path steam;
};
inline constexpr EngineStarts kEngineStarts{"Engines/power_up", "Engines/steam_up"};

// Trains
inline constexpr std::array<Path, 4> kHorns{"Horns/chord", "Horns/deep", "Horns/double", "Horns/two_tone"};
inline constexpr Path kSteamWhistle = "Trains/steam_whistle";
inline constexpr Path kBrakeLoop = "Trains/brake_loop";
inline constexpr Path kTrainDeparture = "Trains/departure";
inline constexpr Path kTrainArrival = "Trains/arrival";
inline constexpr Path kCoupling = "Trains/coupling";
inline constexpr Path kMetalImpact = "Trains/metal_impact";
inline constexpr Path kExplosion = "Trains/explosion";

// The station film (its engine loops and horn are the train's)
inline constexpr Path kCrowdLoop = "Station/crowd_loop";
inline constexpr Path kBoardingLoop = "TrainSfx/boarding_footsteps_loop";
inline constexpr Path kDoorsClosing = "TrainSfx/door_close";
inline constexpr Path kGreenSignal = "Station/green_signal";

// Races
inline constexpr Path kRaceCount = "Race/count";
inline constexpr Path kRaceGo = "Race/go";
inline constexpr Path kRaceWon = "Race/won";

// Weather
inline constexpr Path kLightRainLoop = "Weather/light_rain_loop";
inline constexpr Path kHeavyRainLoop = "Weather/heavy_rain_loop";
inline constexpr Path kStormWindLoop = "Weather/wind_loop";
inline constexpr std::array<Path, 3> kThunder{"Weather/thunder_crack", "Weather/thunder_roll", "Weather/thunder_far"};
inline constexpr Path kOutdoorLoop = "TrainSfx/ambience_outdoor_loop";

// Road and yard
inline constexpr Path kCarHorn = "TrainSfx/car_horn";
inline constexpr Path kCarEngineLoop = "Vehicles/car_loop";
inline constexpr Path kCrossingBellLoop = "TrainSfx/level_crossing_bell_loop";
inline constexpr Path kHelicopterLoop = "Vehicles/helicopter_loop";
inline constexpr Path kCraneEngineLoop = "Yard/crane_loop";
inline constexpr Path kCraneOutriggers = "Yard/outriggers";
inline constexpr Path kForkliftEngineLoop = "Yard/forklift_loop";
inline constexpr Path kForkMotorLoop = "Yard/fork_motor_loop";
inline constexpr Path kShutter = "Yard/shutter";

// Menus and the character scene
inline constexpr Path kButtonClick = "Interface/click";
inline constexpr Path kSelect = "Interface/select";
inline constexpr Path kPurchase = "Interface/purchase";
inline constexpr Path kDenied = "Interface/denied";
inline constexpr Path kCoinTick = "Interface/coin_tick";
inline constexpr std::array<Path, 4> kFootsteps{"Footsteps/1", "Footsteps/2", "Footsteps/3", "Footsteps/4"};

// Puzzles
inline constexpr Path kCoinPickup = "Puzzle/coin";
inline constexpr Path kCrateBreak = "Puzzle/crate";
inline constexpr Path kToyTrainLoop = "Puzzle/train_loop";
inline constexpr Path kToyTrainStart = "Puzzle/train_start";
inline constexpr Path kToyTrainStop = "Puzzle/train_stop";
inline constexpr Path kTileMove = "Puzzle/tile_move";
inline constexpr Path kPathCompleted = "Puzzle/path_completed";
inline constexpr Path kHint = "Puzzle/hint";
inline constexpr Path kStarPickup = "Puzzle/star_pickup";
inline constexpr Path kGoal = "Puzzle/goal";
inline constexpr std::array<Path, 3> kResultStars{"Puzzle/star1", "Puzzle/star2", "Puzzle/star3"};
inline constexpr Path kLevelWon = "CareerResultUI/Sfx/finish";
inline constexpr Path kLevelLost = "TrainSfx/mission_failed";

// Music, which sits well at `kMusicVolume`, and at half of that under a train
inline constexpr float kMusicVolume = 0.6f;
inline constexpr Path kMenuMusic = "Music/menu";
inline constexpr Path kPuzzleMusic = "Music/puzzle";
inline constexpr std::array<Path, 2> kJourneyMusic{"Music/open_country", "Music/evening_line"};

}  // namespace sounds
}  // namespace lumbreck
