/*
 * Works the crane levels through the on-screen pad and checks both the job's state and how the
 * loads look. The fixture presses pad keys for set times, and finishJob follows the job's own
 * advice until it is done. Two tests hang a check on the game's afterFrame hook while a solver
 * plays the level, so that passing moments are caught as well; box and outline helpers do the
 * geometry. Other tests cover the tutorial, the handover between train and crane, the camera
 * button and the refusal of unworkable level files.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <set>

#include "content/scenes/driving/level/level_builder.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/controls/button.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/train/train_move.h"
#include "game/world/cranes/crane_job.h"
#include "game/world/cranes/crane_mode_tutorial.h"
#include "game/world/cranes/crane_pad.h"
#include "game/world/cranes/crane_rigging.h"
#include "game/world/cranes/liftmanager.h"
#include "kits/spline/spline_controller.h"
#include "play/play_test.h"
#include "playtest/bots/crane_bot.h"

namespace lumbreck {
namespace {

// These are level ids, each picked for a property that its tests depend on.
constexpr int kTaughtLevel = 47;
constexpr int kTwoYardLevel = 48;
constexpr int kGantryLevel = 49;
constexpr int kFarLoadLevel = 50;

class CraneTest : public PlayTest {
 protected:
  void start(int level) {
    game().load(level);
    player().tapWhenShown("StartBtn");
    player().wait(0.2f);
  }

  // Time passes even when the key cannot be reached, so a blocked key costs the same wait and the
  // callers' loops still move on. The point is taken once, before the press.
  void hold(const CranePad::Key& key, float seconds) {
    const std::optional<Vec2> point = Player::reach(key.button->object());
    if (point) player().press(*point);
    player().wait(seconds);
    if (point) player().release();
  }

  /// Follows the advice in short presses.
  void finishJob() {
    const Ref<CranePad> pad = CraneBot::livePad();
    // At 0.1 seconds each, 2000 presses allow about 200 seconds of work before the job counts as
    // stuck.
    for (int press = 0; press < 2000 && pad->job->isUnderWay(); ++press) {
      // The move is used as an index, so the pad's keys must be in the order of the CraneMove
      // values. Without advice the hook is lowered.
      hold(pad->keys[static_cast<std::size_t>(pad->job->advice().value_or(CraneMove::HookDown))], 0.1f);
    }
    ASSERT_EQ(pad->job->phase(), CraneJob::Phase::Done);
  }

  static float trainSpeed() { return GameMaster::_instance->TrainEngineController->speed(); }
};

TEST_F(CraneTest, TheTutorialsTimesLoadTwoPiecesAndLiftTheThirdHoweverTheButtonsAreHeld) {
  // Pairs short presses at a low frame rate with presses far longer than a step at a high one.
  // Both must end the lesson in the same state.
  for (const auto& [fps, pressSeconds] : {std::pair{30, 0.7f}, {144, 6.f}}) {
    options.framesPerSecond = fps;
    restart();
    start(kTaughtLevel);
    const Ref<CranePad> pad = CraneBot::livePad();
    for (int press = 0; press < 100 && pad->isTeaching(); ++press) {
      const auto isLive = [](const CranePad::Key& key) { return key.button->interactable; };
      // The lesson leaves one key live at a time. This assertion also guards the next line, where
      // the result of the search is dereferenced without a check.
      ASSERT_EQ(std::ranges::count_if(pad->keys, isLive), 1);
      hold(*std::ranges::find_if(pad->keys, isLive), pressSeconds);
    }
    // The lesson ends with two pieces loaded and the third hanging on the hook; finishJob then
    // proves that the player can go on from there.
    EXPECT_EQ(pad->job->liftsDone(), 2) << fps;
    EXPECT_EQ(pad->job->phase(), CraneJob::Phase::Carrying) << fps;
    finishJob();
  }
}

TEST_F(CraneTest, TheTutorialsHandCoversNoKeysCaption) {
  start(kTaughtLevel);
  const Ref<CranePad> pad = CraneBot::livePad();
  for (int press = 0; press < 100 && pad->isTeaching(); ++press) {
    // Checked again before each press, because the hand moves from key to key. Empty and inactive
    // pointers are passed over.
    for (const Ref<SceneObject>& hand : pad->tutorial->pointers) {
      if (!hand || !hand->isActive()) continue;
      const Rect covered = ui::Box::of(*hand->findDescendant("Picture")).screenRect();
      for (const CranePad::Key& key : pad->keys) {
        const Rect caption = ui::Box::of(*key.button->object().findDescendant("Caption")).screenRect();
        EXPECT_FALSE(covered.overlaps(caption)) << hand->path() << " over " << key.button->object().name();
      }
    }
    const auto isLive = [](const CranePad::Key& key) { return key.button->interactable; };
    hold(*std::ranges::find_if(pad->keys, isLive), 0.7f);
  }
}

/// Whether the two models share more than a sliver of room. Loads at rest are turned alike, near enough for boxes.
bool overlap(const SceneObject& one, const SceneObject& other) {
  constexpr float kSliver = 0.05f;
  const Bounds& own = one.get<MeshRenderer>()->mesh->bounds();
  const Bounds& theirs = other.get<MeshRenderer>()->mesh->bounds();
  Bounds seen;
  // The three bits of the counter choose minimum or maximum for x, y and z. Corner 5, binary 101,
  // takes the maximum x, the minimum y and the maximum z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local((corner & 1) != 0 ? theirs.max.x : theirs.min.x, (corner & 2) != 0 ? theirs.max.y : theirs.min.y,
                     (corner & 4) != 0 ? theirs.max.z : theirs.min.z);
    // Brings the other model's corners into this model's frame, so that two upright boxes can be
    // compared axis by axis.
    seen.include(one.toLocal(other.toWorld(local)));
  }
  // Negative where the boxes are apart. With one box ending at x = 1 and the other starting at
  // 0.97, the reach is 0.03, which counts as touching and not as overlap.
  const Vec3 reach = min(own.max, seen.max) - max(own.min, seen.min);
  return reach.x > kSliver && reach.y > kSliver && reach.z > kSliver;
}

TEST_F(CraneTest, NoLoadIsEverSetDownInsideAnother) {
  for (int level = kCraneLevels.first; level <= kCraneLevels.last; ++level) {
    start(level);
    std::vector<Ref<SceneObject>> models;
    // Inactive loads are included, since some appear later in the level; whether they are active
    // is asked anew in each frame.
    for (const Ref<LoadGlide>& model : Scenes::findAll<LoadGlide>(Include::Inactive))
      models.emplace_back(model->object());
    std::set<std::string> overlaps;
    game().afterFrame = [&] {
      for (std::size_t one = 0; one < models.size(); ++one) {
        for (std::size_t other = one + 1; other < models.size(); ++other) {
          if (!models[one]->isActive() || !models[other]->isActive() || !overlap(*models[one], *models[other]))
            continue;
          // A set, so a pair that overlaps for many frames is reported once.
          overlaps.insert(fmt::format("{}: {} and {}", level, one, other));
        }
      }
    };
    // Catching what the solver throws matters for the next line: the hook refers to locals of this
    // loop and must be cleared before they go.
    EXPECT_NO_THROW(solveCurrentLevel(player())) << level;
    game().afterFrame = {};
    EXPECT_EQ(overlaps, std::set<std::string>()) << level;
  }
}

/// The corners of a model's box on the screen, and the height of its foot in the world.
std::pair<std::vector<Vec2>, float> sightOf(const SceneObject& model) {
  const Bounds& box = model.get<MeshRenderer>()->mesh->bounds();
  std::vector<Vec2> corners;
  // Starts at the largest float, so the first corner always replaces it.
  float foot = std::numeric_limits<float>::max();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 world =
        model.toWorld({(corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                       (corner & 4) != 0 ? box.max.z : box.min.z});
    corners.push_back(Player::screenPointOf(world));
    foot = std::min(foot, world.y);
  }
  return {corners, foot};
}

/// Whether the outlines of two boxes on the screen share more than a few pixels: they do unless a line between two
/// corners of one of them has a side that both keep apart.
bool coverEachOther(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
  constexpr float kPixels = 3;
  for (const std::vector<Vec2>* points : {&one, &other}) {
    for (const Vec2& from : *points) {
      for (const Vec2& to : *points) {
        // Corners that nearly coincide on the screen give no usable direction, and normalising
        // their difference could divide by almost nothing.
        if (distance(from, to) < 1) continue;
        // The difference turned by a right angle: from (0, 0) to (10, 0) gives (0, -1). Lines
        // between corners that are not edges merely add directions to try.
        const Vec2 across = normalize(Vec2(to.y - from.y, from.x - to.x));
        const auto spread = [&](const std::vector<Vec2>& set) {
          const auto [low, high] =
              std::ranges::minmax(set | std::views::transform([&](Vec2 p) { return dot(p, across); }));
          return std::pair{low, high};
        };
        const auto [oneLow, oneHigh] = spread(one);
        const auto [otherLow, otherHigh] = spread(other);
        // Shadows of 0 to 10 and 8 to 20 share 2 pixels, which is below 3, so this direction keeps
        // the boxes apart and one such direction is enough.
        if (std::min(oneHigh, otherHigh) - std::max(oneLow, otherLow) < kPixels) return false;
      }
    }
  }
  return true;
}

// Two loads side by side on a deck or on the ground read as neighbours; one at a different height behind or in front
// of the other reads as standing on it or in it. Each set-down is judged among the loads around the hook, the ones the
// player is looking at; a stop down the line shows its loads far off and small.
TEST_F(CraneTest, NoLoadIsSetDownWhereItLooksToStandOnOrInAnother) {
  constexpr float kSameFloor = 0.5f;
  // Loads and camera get this long after a set-down before the picture is judged.
  constexpr float kSettleSeconds = 0.6f;
  constexpr float kNearby = 30;
  for (int level = kCraneLevels.first; level <= kCraneLevels.last; ++level) {
    start(level);
    std::vector<Ref<SceneObject>> models;
    for (const Ref<LoadGlide>& model : Scenes::findAll<LoadGlide>(Include::Inactive))
      models.emplace_back(model->object());
    // Works as a timer for one look: a set-down arms it and the look clears it. Another set-down
    // before it runs out starts it afresh.
    std::optional<double> lookAt;
    Ref<CraneJob> placing;
    std::vector<Ref<SceneObject>> hooks;
    for (const Ref<CraneJob>& job : Scenes::findAll<CraneJob>(Include::Inactive)) {
      // The job is captured by value because the loop's reference ends with its iteration. Setting
      // placing together with lookAt is what allows isNearby to use it unchecked.
      job->onPlaced.subscribe(*job, [&, job] {
        lookAt = Time::now() + kSettleSeconds;
        placing = job;
      });
      hooks.push_back(job->hook);
    }
    const auto isNearby = [&](const SceneObject& model) {
      return distance(model.position(), placing->hook->position()) < kNearby;
    };
    const auto isHanging = [&](const SceneObject& model) {
      // Climbs the whole chain of parents, as a load may hang several levels below the hook.
      for (Ref<SceneObject> holder = model.parent(); holder; holder = holder->parent())
        if (std::ranges::find(hooks, holder) != hooks.end()) return true;
      return false;
    };
    std::set<std::string> seen;
    game().afterFrame = [&] {
      if (!lookAt || Time::now() < *lookAt) return;
      lookAt.reset();
      std::vector<std::pair<std::vector<Vec2>, float>> sights;
      for (const Ref<SceneObject>& model : models) {
        if (model->isActive() && !isHanging(*model) && isNearby(*model)) sights.push_back(sightOf(*model));
      }
      for (std::size_t one = 0; one < sights.size(); ++one) {
        for (std::size_t other = one + 1; other < sights.size(); ++other) {
          if (std::abs(sights[one].second - sights[other].second) > kSameFloor &&
              coverEachOther(sights[one].first, sights[other].first)) {
            // The two numbers are places in sights, the loads visible at this look, and not in
            // models.
            seen.insert(fmt::format("{}: {} and {}", level, one, other));
          }
        }
      }
    };
    EXPECT_NO_THROW(solveCurrentLevel(player())) << level;
    game().afterFrame = {};
    EXPECT_EQ(seen, std::set<std::string>()) << level;
  }
}

TEST_F(CraneTest, NoFumblingLeavesAJobThatCannotBeFinished) {
  // A fixed seed makes the same fumbling come back in each run, so a failure can be repeated.
  Random random(7);
  for (const int level : {kGantryLevel, kFarLoadLevel}) {
    start(level);
    const Ref<CranePad> pad = CraneBot::livePad();
    // Up to 60 random keys are held for as long as four seconds each; finishJob must then be able
    // to rescue whatever position results.
    for (int press = 0; press < 60 && pad->job->isUnderWay(); ++press) hold(random.pick(pad->keys), random.range(0, 4));
    if (pad->job->isUnderWay()) finishJob();
    for (const CraneJob::Lift& lift : pad->job->lifts) {
      // A finished load's position is compared with its slot raised by liftingHeight, since the
      // two origins lie that far apart.
      EXPECT_LT(distance(lift.load->position(), lift.slot->position() + kUp * pad->job->liftingHeight), 0.01f);
    }
  }
}

TEST_F(CraneTest, AStopHandsOverToTheCraneAndEndsWithThePromptToGoOn) {
  start(kTwoYardLevel);
  EXPECT_FALSE(Player::canTap("BrakeBtn"));
  finishJob();
  player().wait(2);
  EXPECT_TRUE(Player::canTap("BrakeBtn"));
  EXPECT_FALSE(Player::canTap("ContinueBtn"));

  // Shown by hand while the train is on its way, so that arriving at the second yard has something
  // to hide.
  GameMaster::_instance->continue_panel->setActive(true);
  player().waitFor(
      "the second yard", [] { return static_cast<bool>(CraneBot::livePad()); }, 90);
  EXPECT_EQ(trainSpeed(), 0);
  EXPECT_FALSE(Player::canTap("BrakeBtn"));
  EXPECT_FALSE(Player::canTap("ContinueBtn")) << "it would send the train off";
  finishJob();
  player().tapWhenShown("ContinueBtn");
  EXPECT_TRUE(Player::canTap("BrakeBtn"));
  EXPECT_FALSE(Scenes::find<liftmanager>()->CraneObj->isActive());
}

TEST_F(CraneTest, ACranePointWithNoCraneLeftOnlyStopsTheTrain) {
  start(kTwoYardLevel);
  // Emptied before the first job ends, so the train comes to its second crane point with no crane
  // to hand over to.
  Scenes::find<liftmanager>()->cranepos.clear();
  finishJob();
  player().waitFor(
      "the stop", [] { return TrainMove::_instance->stop; }, 90);
  // The stop flag is set before the train is at rest; the long wait also shows that nothing sends
  // it off again.
  player().wait(15);
  EXPECT_EQ(trainSpeed(), 0);
  solveCurrentLevel(player());
}

TEST_F(CraneTest, TheCameraButtonGoesRoundTheFixedViewsAndBackToFollowing) {
  start(kTwoYardLevel);
  const liftmanager& stops = *Scenes::find<liftmanager>();
  // The last entry is empty: after the three mounts the camera must hang from nothing, and only
  // then may the follow script be enabled.
  for (const Ref<SceneObject>& mount : {stops.camPos1, stops.camPos2, stops.camPos3, Ref<SceneObject>()}) {
    player().tap("CraneCamera");
    EXPECT_EQ(stops.camObj->parent(), mount);
    EXPECT_EQ(stops.SmtFlwScript->isEnabled(), !mount);
  }
}

TEST_F(CraneTest, AYardThatCouldNotBeWorkedIsRefused) {
  // Each yard is paired with a piece of the message it must cause. The third lies at 500, beyond
  // the curve that begins at 220, while the first two stand at 150 on the opening straight.
  const std::pair<std::string, std::string> faults[] = {
      {R"({"at": 150, "crane": "mobile", "loads": [{"load": "crate", "out": 12, "along": 0}]})", "loads[0].out"},
      {R"({"at": 150, "crane": "mobile", "wagon": 2, "loads": [{"load": "coil", "out": 4, "along": 0}]})", "wagon"},
      {R"({"at": 500, "crane": "gantry", "loads": [{"out": 5, "along": 0}]})", "the way it did at its start"}};
  game().load(kTaughtLevel);
  for (const auto& [yard, complaint] : faults) {
    const std::string text = R"({"id": 47, "name": "Test", "landscape": "desert", "train": {"wagons": ["flat", "box"]},
        "route": [{"straight": 220}, {"curve": 20, "radius": 300}, {"straight": 700}],
        "along": [{"at": 800, "terminal": "End"}, )" +
                             yard + "]}";
    try {
      buildDrivingLevel(LevelFile::read(Json::parse(text, "Test.json")));
      // Reached only if the level was built. It records the failure without throwing, so the
      // remaining yards are still tried.
      ADD_FAILURE() << yard;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace lumbreck
