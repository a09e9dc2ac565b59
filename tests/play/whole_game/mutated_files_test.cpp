// The seeds are fixed; --gtest_random_seed=N tries other mutants.
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/customizer/records/save_data.h"
#include "game/levels/level_identity.h"
#include "play/play_test.h"
#include "play/whole_game/mutation.h"
#include "playtest/menu_route.h"
#include "playtest/monkey/way_out.h"

namespace lumbreck {
namespace {

constexpr int kMutants = 4;
constexpr float kPlaySeconds = 120;

/// Runs the game on a copy of its content.
class MutatedFilesTest : public PlayTest {
 protected:
  // The copy has to be made before the switch, because contentPath leads to the copy afterwards.
  // The restart makes the game run on it, at 30 frames a second.
  MutatedFilesTest() {
    std::filesystem::copy(contentPath(""), content_.path(), std::filesystem::copy_options::recursive);
    useContentFolder(content_.path());
    options.framesPerSecond = 30;
    restart();
  }
  // This body runs before content_ is destroyed, so the game is pointed away from the folder while
  // it still exists.
  ~MutatedFilesTest() override { useContentFolder({}); }

  // Puts a mutant in the place of the file, plays, and puts the original back. Calls can be nested
  // for different files, as the inner one restores its file before the outer one does. An
  // exception from play is reported as a failure and does not prevent the restoring.
  void withMutantOf(const std::string& path, int changes, const std::function<void()>& play) {
    const std::string original = readFile(path).value();
    const std::string mutant = mutatedJson(original, changes, random);
    SCOPED_TRACE(path + ": " + mutant);
    writeFile(path, mutant);
    // Makes logged() speak of this mutant alone.
    logLines.clear();
    EXPECT_NO_THROW(play());
    writeFile(path, original);
    // This checks for faults, and forgets the files that were read.
    restart();
  }

  // The flag is 0 unless it is given. Each test has its own fixture and so begins the same
  // sequence, but within a test each mutant depends on the draws before it.
  Random random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};

 private:
  TemporaryFolder content_;
};

TEST_F(MutatedFilesTest, TheMenuOpensWhateverHasBecomeOfTheSettingsAndTheTexts) {
  const std::vector<std::string> texts = listFiles(contentPath("texts"));
  Prefs::setInt("LanguageSet", 1);
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    withMutantOf(contentPath("settings.json"), 2, [&] {
      withMutantOf(random.pick(texts), 3, [&] {
        // Files already read are remembered, so only a restart in here makes the game read both
        // mutants.
        restart();
        bootToMenu("AcceptBtn");
        menu_route::openModes(player());
      });
    });
  }
}

TEST_F(MutatedFilesTest, TheCharacterSceneWorksWhateverHasBecomeOfTheSavedCharacter) {
  game().load(kCharacterSceneId);
  // Playing the scene once saves a character, which gives the loop below a file to mutate.
  solveCurrentLevel(player());
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    withMutantOf(CC_SaveData::path(), 30, [&] {
      game().load(kCharacterSceneId);
      game().application().draw();
      solveCurrentLevel(player());
    });
  }
}

TEST_F(MutatedFilesTest, EveryModeRefusesABrokenLevelWithOneLineAndAWayBackToTheMenu) {
  std::vector<std::string> errors;
  // Lines still go to logLines, and errors are gathered on their own as well, so that they can be
  // counted.
  Log::setListener([&](LogLevel level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  for (const std::string_view name : {"career", "track", "conductor", "traffic", "manager", "yard", "tiles"}) {
    SCOPED_TRACE(name);
    const Mode& mode = modeNamed(name);
    const std::string path = listFiles(contentPath("levels/" + std::string(name)), ".json").front();
    const std::string original = readFile(path).value();
    // The closing brace is left out, so the file fails as JSON before its map is looked at.
    writeFile(path, R"({"map": 5)");
    errors.clear();
    try {
      enterLevelOf(player(), mode, mode.levels.first);
    } catch (const PlayError&) {
      // Some ways in wait for a level that never comes.
    }
    player().wait(1);
    EXPECT_TRUE(Player::sees("This level could not be loaded."));
    ASSERT_EQ(errors.size(), 1U) << testing::PrintToString(errors);
    // The single error has to begin with the file's path, so that whoever reads it knows which
    // file to mend.
    EXPECT_TRUE(errors.front().starts_with(path + ": ")) << errors.front();
    player().tap("MenuBtn");
    game().finishLoading();
    EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
    writeFile(path, original);
    restart();
  }
}

class MutatedLevelsTest : public MutatedFilesTest, public testing::WithParamInterface<std::string_view> {
 protected:
  /// A level that is refused must say which file is to blame, and leave a way back.
  void playOrBeRefused(const Mode& mode, int level, const std::string& path) {
    try {
      enterLevelOf(player(), mode, level);
    } catch (const PlayError&) {
      EXPECT_TRUE(logged(path)) << testing::PrintToString(logLines);
    }
    // The log decides, not the exception: a level can be refused without the way in throwing. Once
    // the path has been logged the way back is tried, otherwise the level is played.
    logged(path) ? findWayToMainPanel(player()) : playForAWhile(player(), kPlaySeconds);
  }
};

TEST_P(MutatedLevelsTest, ALevelIsPlayedWithoutAFaultOrRefusedWithAnError) {
  const Mode& mode = modeNamed(GetParam());
  const std::vector<std::string> files = listFiles(contentPath("levels/" + std::string(mode.name)), ".json");
  ASSERT_FALSE(files.empty());
  // With 10 levels in 2 files each holds 5, and index 7 falls in file 7 / 5 = 1. This relies on
  // files that are listed in level order and hold equal shares. The lower limit of 1 prevents a
  // division by zero when there are more files than levels.
  const int levelsInFile = std::max(1, mode.levels.count() / static_cast<int>(files.size()));
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    const int index = random.rangeInt(0, mode.levels.count());
    const std::string& path = files.at(index / levelsInFile);
    // The changes grow with the file: with 5 levels in it there are 5 or 10, as the upper end of
    // the range is left out.
    withMutantOf(path, levelsInFile * random.rangeInt(1, 3),
                 [&] { playOrBeRefused(mode, mode.levels.first + index, path); });
  }
}

std::vector<std::string_view> modesWithLevelFiles() {
  std::vector<std::string_view> names;
  for (const Mode& mode : modes()) {
    if (mode.name != "character") names.push_back(mode.name);
  }
  return names;
}

// The mode's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, MutatedLevelsTest, testing::ValuesIn(modesWithLevelFiles()),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace lumbreck
