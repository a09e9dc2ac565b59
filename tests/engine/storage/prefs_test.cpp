/*
 * Tests that preferences survive damage, full disks and sudden death. Most tests write or spoil
 * the file directly, open it again and compare the values, the log or the folder's listing. Where
 * a process must hang or die, a forked child does the work and the parent judges it by its exit
 * status or by what it sent through a pipe. Children leave through _exit, so they never run the
 * fixture's destructors on the folder they share with the parent.
 */
#include "engine/storage/prefs.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <climits>
#include <csignal>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"
#include "support/failing_writes.h"

namespace lumbreck {
namespace {

class PrefsTest : public EngineTest {
 protected:
  // The members are initialised before this body runs, so the folder and the path already exist.
  PrefsTest() { Prefs::open(path); }

  TemporaryFolder folder;
  std::string path = folder.pathOf("preferences.json");
};

TEST_F(PrefsTest, ValuesReachTheDiskWithinASecondAndKeepTheirTypes) {
  Prefs::setInt("coins", 700);
  Prefs::setFloat("hour", 17);
  Prefs::setFloat("tiny", 0.1f);
  Prefs::setString("Sound Status", "\"火车\"\n");
  runSeconds(1);
  // Opening again makes the checks below read what reached the disk, with no flush() asked for.
  Prefs::open(path);

  EXPECT_EQ(Prefs::getInt("coins"), 700);
  EXPECT_EQ(Prefs::getFloat("hour"), 17);
  EXPECT_EQ(Prefs::getFloat("tiny"), 0.1f);
  EXPECT_EQ(Prefs::getString("Sound Status"), "\"火车\"\n");
  // 17 was stored as a float and must come back as one, so asking for an int gives the fallback.
  EXPECT_EQ(Prefs::getInt("hour", -1), -1);
  EXPECT_EQ(Prefs::getString("coins", "none"), "none");
  // 700 + INT_MAX would overflow; the sum stops at INT_MAX instead.
  EXPECT_EQ(Prefs::addInt("coins", INT_MAX), INT_MAX);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Prefs::setInt("coins", 700);
  Prefs::flush();
  // The last of these is valid JSON but not an object, so parsing alone does not make a file good.
  const std::vector<std::string> damages{R"({"coins": 9)", "", "\xff\xfe", "[1]"};
  for (const std::string& damage : damages) {
    writeFile(path, damage);
    Prefs::open(path);
    EXPECT_EQ(Prefs::getInt("coins"), 700) << damage;
  }
  EXPECT_EQ(readFile(path + ".damaged"), damages.front());
  // Each of the four damages is kept under a name of its own, and none overwrites an earlier one.
  EXPECT_EQ(readFile(path + ".damaged-4"), damages.back());
}

TEST_F(PrefsTest, AnythingButAPlainFileInItsPlaceIsDamageAndNeverBlocks) {
  Prefs::setInt("coins", 700);
  Prefs::flush();
  ::unlink(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // Opened in a child, so that a hang ends with the alarm's signal and a failed check instead of
  // stopping the whole test run.
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) {
    // A pipe with no writer would hold an ordinary open for ever.
    ::alarm(10);
    Prefs::open(path);
    ::_exit(Prefs::getInt("coins") == 700 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
  struct stat kept {};
  // Still a pipe under the new name: it was set aside as it is, not read and copied.
  EXPECT_TRUE(::stat((path + ".damaged").c_str(), &kept) == 0 && S_ISFIFO(kept.st_mode));
}

TEST_F(PrefsTest, LoadingPassesOverEachKeyOnce) {
  constexpr int kKeys = 4000;
  std::string text = "{";
  for (int key = 0; key < kKeys; ++key) text += fmt::format("{}\"key {}\": {}", key ? ", " : "", key, key);
  writeFile(path, text + "}");
  // The counter runs on across tests, so only the difference means anything. A search from the
  // start for each of the 4000 keys would add about 8 million.
  const std::size_t before = Json::membersSearched();
  Prefs::open(path);
  EXPECT_LE(Json::membersSearched() - before, std::size_t{kKeys});
  for (const int key : {0, kKeys / 2, kKeys - 1}) EXPECT_EQ(Prefs::getInt(fmt::format("key {}", key), -1), key);
}

TEST_F(PrefsTest, AnImpossibleValueCostsOnlyItsKey) {
  writeFile(path, R"({"huge": 99999999999, "list": [1], "none": null, "coins": 5})");
  Prefs::open(path);
  // 99999999999 does not fit an int, and a list or a null is no preference. Each is dropped alone,
  // and coins stays.
  EXPECT_EQ(Prefs::toJson(), R"({"coins":5})");
}

TEST_F(PrefsTest, AnUnwritableFolderCostsOneLineAndSavingResumesWhenItCan) {
  Prefs::open(folder.pathOf("absent/preferences.json"));
  Prefs::setInt("coins", 1);
  runSeconds(12);
  EXPECT_EQ(logLines.size(), 1U);

  makeFolder(folder.pathOf("absent"));
  // Nothing is set again after the folder appears, so the save has to come from a retry.
  runSeconds(6);
  EXPECT_TRUE(fileExists(folder.pathOf("absent/preferences.json")));
}

/// Opens the preferences through `calls`, as the next start would. Returns whether they struck.
bool openThrough(const std::string& path, FailingWrites& calls, FailingWrites::Strike strike) {
  // A full disk only makes calls fail, so it can be played out in this process. A kill ends the
  // process and needs a child.
  if (strike == FailingWrites::Strike::DiskFull) {
    useWriteCalls(&calls);
    // The disk is still full at the start after.
    for (int start = 0; start < 2; ++start) {
      Prefs::open(path);
      EXPECT_EQ(Prefs::getInt("coins"), 700) << start;
    }
    useWriteCalls(nullptr);
    return calls.struck();
  }
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) {
    useWriteCalls(&calls);
    Prefs::open(path);
    ::_exit(EXIT_SUCCESS);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has its own copy of `calls`, so struck() here would tell nothing; the exit status
  // carries the answer.
  return WIFEXITED(status) && WEXITSTATUS(status) == FailingWrites::kKilledStatus;
}

TEST_F(PrefsTest, ARestoreCutShortAtAnyStepLosesNothingThatWasFlushed) {
  Prefs::setInt("coins", 700);
  Prefs::flush();
  const std::string damage = R"({"coins": 9)";
  for (const auto strike : {FailingWrites::Strike::DiskFull, FailingWrites::Strike::Kill}) {
    bool struck = true;
    // Goes on until a pass in which nothing struck, so every step is covered without knowing how
    // many there are, and the last pass is an undisturbed restore.
    for (int step = 0; struck; ++step) {
      SCOPED_TRACE(fmt::format("{} at step {}", strike == FailingWrites::Strike::Kill ? "killed" : "full", step));
      writeFile(path, damage);
      FailingWrites calls(step, strike);
      struck = openThrough(path, calls, strike);
      // Room again, whether in the same run or at the next start.
      runSeconds(6);
      Prefs::open(path);
      ASSERT_EQ(Prefs::getInt("coins"), 700);
      ASSERT_EQ(readFile(path + ".damaged"), damage);
      ASSERT_EQ(listFiles(folder.path()), (std::vector{path, path + ".bak", path + ".damaged"}));
      ::unlink((path + ".damaged").c_str());
    }
  }
}

/// Saves ever more coins until it is killed, and tells `pipe` of each save that is complete.
[[noreturn]] void saveForEver(const std::string& path, int pipe) {
  Prefs::open(path);
  while (true) {
    const int coins = Prefs::addInt("coins", 1);
    // The file's length varies, so that a mixture of two saves would show.
    Prefs::setString("ballast", std::string(coins % 7 * 3000, 'x'));
    // Must come before the write to the pipe: a number sent there promises that its save is
    // complete.
    Prefs::flush();
    if (::write(pipe, &coins, sizeof coins) < 0) ::_exit(EXIT_FAILURE);
  }
}

/// Returns the last number of coins that the process had flushed.
int killWhileSaving(const std::string& path, int microseconds) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) saveForEver(path, ends[1]);
  ::close(ends[1]);
  int flushed = 0;
  // Waits for the first complete save, so the delay below always falls into a running series of
  // saves.
  EXPECT_GT(::read(ends[0], &flushed, sizeof flushed), 0);
  ::usleep(microseconds);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Drains what was sent before the kill. The read returns 0 at the end only because this process
  // closed its own writing end.
  for (int later = 0; ::read(ends[0], &later, sizeof later) > 0;) flushed = later;
  ::close(ends[0]);
  return flushed;
}

TEST_F(PrefsTest, BeingKilledWhileSavingLosesNothingThatWasFlushedAndLeavesNoLitter) {
  Random random(1);
  for (int kill = 0; kill < 200; ++kill) {
    const int flushed = killWhileSaving(path, random.rangeInt(0, 5000));
    Prefs::open(path);
    const int coins = Prefs::getInt("coins");
    // One more than reported is right too: the kill may fall after a save took effect but before
    // its number was sent.
    ASSERT_TRUE(coins == flushed || coins == flushed + 1) << coins << " after " << flushed;
    // Ties the two values to the same save: 10 coins go with 10 % 7 * 3000 = 9000 characters.
    ASSERT_EQ(std::ssize(Prefs::getString("ballast")), coins % 7 * 3000);
    ASSERT_EQ(listFiles(folder.path()), (std::vector{path, path + ".bak"}));
  }
}

}  // namespace
}  // namespace lumbreck
