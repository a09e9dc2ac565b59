// The controller of the sliding-tile puzzle, one in each of its scenes: the board in play, its result, the dialogs and
// the ways from scene to scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace lumbreck

namespace lumbreck::tiles {

class Ball;
class GenericDialog;
class LevelCompletedDialog;
class Tile;

inline constexpr std::string_view kHomeScene = "Home";
inline constexpr std::string_view kPackListScene = "SelectPack";
inline constexpr std::string_view kLevelListScene = "SelectLevel";
inline constexpr std::string_view kPlayScene = "Main";

/// Where the `Template` of a level's "Board" or "Hint" is among the resources.
std::string levelResource(int pack, int level, std::string_view piece);

class GameManager final : public Component {
 public:
  static inline Ref<GameManager> instance;
  static inline PerRun<int> currentPack{1};
  static inline PerRun<int> currentLevel{1};
  /// Videos watched for hints since the game started; after a few the puzzle asks the player to come back later.
  static inline PerRun<int> videosWatched{0};
  /// What every finished level pays, a replay too.
  static constexpr int kCoinsForLevel = 700;

  // The board

  void LoadLevel();
  /// Picks and slides tiles.
  void UpdateLevel();
  /// Sends the train off if the track now runs from the start to the goal.
  void CheckPathCompleted();
  bool isSliding() const { return slideTarget_.has_value(); }

  // The result

  void FinishLevel();
  /// Acts only while the dialog is hidden.
  void ShowLevelCompletedDialog(int earnedStars);
  bool isResultShown() const;

  // Ways out

  void RestartLevelW();
  void PlayNextLevelW();
  void LoadSelectLevelScene();
  void LoadSelectPackScene();
  /// Back to the game's main menu.
  void LoadHomeScene();
  void Exit();

  // Dialogs

  void ShowExitDialog() { showDialog("ExitDialog"); }
  void ShowEarnHintsDialog() { showDialog("EarnHintsDialog"); }
  void ShowRewardLimitDialog() { showDialog("RewardLimitMetDialog"); }
  void ShowVideoUnavailableDialog() { showDialog("VideoUnavailableDialog"); }
  void ShowCongratsDialog() { showDialog("CongratsDialog"); }
  void ShowRewardedVideo();
  void CancelDialog();

  Template ballPrefab;
  /// These two start hidden.
  Ref<LevelCompletedDialog> levelCompletedDialog;
  Ref<GenericDialog> genericDialog;
  /// A hand at the hint button.
  Ref<SceneObject> HintPointer;
  Ref<AudioSource> audioSource;
  AudioClipPtr coinTickSound;
  float timeBetweenSounds = 0.1f;
  /// Of a sliding tile, in units a second.
  float speed = 15;

  Ref<SceneObject> board;
  int stars = 0;
  bool goalAchieved = false;

 private:
  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override { cancelAllInvokes(); }

  bool mountBoard();
  void addCellColliders();
  bool CheckNextPath(const SceneObject& previous, Ref<SceneObject> current);
  Ref<SceneObject> tileUnderFinger() const;
  void chooseDirection();
  void slide(Vec3 target);

  void showDialog(std::string_view name);
  void showHintPointer();
  void showBanner();
  void SetHintCountText();
  Sequence countUp(int from, int to);
  Sequence sendEventLater(std::string name);

  /// The board's top left corner, and a cell.
  Vec2 boardInit_;
  Vec2 tileSize;
  Ref<Tile> startTile;
  Ref<Ball> ball;
  bool startSwipe = false;
  Ref<SceneObject> targetTile;
  std::optional<Vec3> slideTarget_;
};

/// Runs the board in the scene "Main".
class LevelLoader final : public Component {
 public:
  Ref<SceneObject> HintPObj;

 private:
  void onStart() override;
  void onFrame() override { GameManager::instance->UpdateLevel(); }
};

/// While one exists, boards come from the resources; without one, the board that stands in the scene is played.
class GameConfig final : public Component {
 public:
  static inline Ref<GameConfig> instance;

 private:
  void onWake() override;
};

/// Turns its object about its own z axis.
class CRotate final : public Component {
 public:
  explicit CRotate(float degreesPerSecond) : speed(degreesPerSecond) {}

  float speed;

 private:
  void onFrame() override;
};

}  // namespace lumbreck::tiles
