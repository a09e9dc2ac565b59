// A level of the train manager as read from its file (see docs/levels.md), with every place found on its track.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/tabletop/board_train.h"
#include "content/scenes/tabletop/line_plan.h"
#include "game/levels/level_ids.h"
#include "game/modes/manager/game_manager.h"

namespace lumbreck::manager {

inline constexpr tabletop::BoardSize kBoard{{240, 120}, 1.5f};

/// The levels of one of the controller's two scenes.
struct LevelSeries {
  int sceneId;
  std::string_view sceneName;
  int levelCount;
  /// The files are `levels/<folder>/<stem><number>.json`.
  std::string_view folder;
  std::string_view fileStem;
  /// The conductor's scene: its trains are rerouted by drag, and its signals also have levers.
  bool isConductors;
};
inline constexpr LevelSeries kManagerSeries{
    kTrainManagerId, kTrainManagerSceneName, kLevelCount, "manager", "Manager", false};
inline constexpr LevelSeries kConductorSeries{
    kTrainConductorId, kTrainManagerSecondSceneName, kConductorLevelCount, "yard", "Yard", true};

/// A shed and its trains share a colour and a letter.
struct Team {
  std::string_view name;
  const char* letter;
  Color color;
};
inline constexpr std::array kTeams{Team{"red", "A", rgb(0xe23b32)}, Team{"blue", "B", rgb(0x2379e8)},
                                   Team{"yellow", "C", rgb(0xf7b916)}, Team{"purple", "D", rgb(0x9a4ddb)}};

struct LevelPlan {
  /// Where one track leaves or joins another.
  struct Junction {
    enum class Working { Fixed, Tapped, Sprung };

    int through = 0;
    int branch = 0;
    /// The corner that the file names it by.
    Vec3 corner;
    /// The tips of the blades, facing the way in which the tracks part.
    Pose toe;
    Working working = Working::Fixed;
  };
  /// Where a track meets the board's edge, in a tunnel or in a team's shed.
  struct Portal {
    int track = 0;
    /// Faces inward.
    Pose edge;
    std::optional<int> team;
  };
  struct Train {
    int team = 0;
    tabletop::TrainMake make;
    int track = 0;
    /// Off the board for a train that comes later.
    Pose nose;
    std::optional<int> portal;
    /// It leaves points as it found them, where others set them back.
    bool keepsPoints = false;
  };
  /// A train that the player may send off its line onto the branch of a junction, by dragging its handle there.
  struct Reroute {
    int train = 0;
    /// Into `junctions`.
    int junction = 0;
    /// Where the handle rests.
    Vec3 handle;
  };
  /// Stops the clock when a train gets there.
  struct Lesson {
    enum class Topic { Signal, Points, Speed, Route };

    Topic topic = Topic::Signal;
    Vec3 at;
    std::string text;
  };
  /// A hand that points at something until the player has done it.
  struct Hint {
    enum class Action { Stop, Go, Turn, Straighten, Hold, Hurry };

    Action action = Action::Stop;
    /// The name of what is to be tapped.
    std::string target;
    std::string text;
    /// The places at which a train shows it and hides it.
    std::optional<Vec3> from;
    std::optional<Vec3> until;
  };
  struct Tap {
    /// Since the trains were released.
    float seconds = 0;
    std::string target;
  };

  /// Levels count from 1. Throws a `JsonError` for a bad file.
  static LevelPlan load(int number, const LevelSeries& series = kManagerSeries);
  static LevelPlan read(const Json& level);

  tabletop::Setting setting;
  std::vector<tabletop::LinePlan> tracks;
  /// Those that are tapped come first, in the file's order.
  std::vector<Junction> junctions;
  std::vector<Portal> portals;
  std::vector<Pose> signals;
  std::vector<Train> trains;
  std::vector<Lesson> lessons;
  std::vector<Hint> hints;
  std::optional<Reroute> reroute;
  std::vector<Tap> solution;
};

}  // namespace lumbreck::manager
