#include "engine/storage/files.h"

#include <sys/stat.h>

#include "engine/storage/folders.h"
#include "support/engine_test.h"
#include "support/failing_writes.h"

namespace lumbreck {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, ASaveThatFailsAtAnyStepLeavesTheOldFileWholeAndCostsOneLine) {
  const TemporaryFolder folder;
  const std::string path = folder.pathOf("save");
  ASSERT_TRUE(writeFile(path, "old"));

  constexpr int kSteps = 8;  // create, three writes, sync, close, rename, sync of the folder
  for (int step = 0; step < kSteps; ++step) {
    FailingWrites calls(step);
    EXPECT_FALSE(writeFile(path, "new contents", calls)) << step;
    // The folder is synced after the rename: the new file is there, but it might not outlast a power cut.
    EXPECT_EQ(readFile(path), step < kSteps - 1 ? "old" : "new contents") << step;
    EXPECT_EQ(listFiles(folder.path()), std::vector{path}) << step;
  }
  EXPECT_EQ(logLines.size(), 1U);
  EXPECT_TRUE(logged("No space left"));

  FailingWrites none(kSteps);
  EXPECT_TRUE(writeFile(path, "new contents", none));
  EXPECT_FALSE(none.struck());
  EXPECT_EQ(readFile(path), "new contents");
}

ino_t fileNumberOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(FilesTest, AFileKeptAsideStaysInPlaceAndIsKeptOnce) {
  const TemporaryFolder folder;
  const std::string path = folder.pathOf("save");
  writeFile(path + ".damaged", "an older damage");
  writeFile(path, "damaged");

  EXPECT_EQ(keepFileAside(path), path + ".damaged-2");
  EXPECT_EQ(keepFileAside(path), path + ".damaged-2");
  EXPECT_EQ(readFile(path), "damaged");
  EXPECT_EQ(readFile(path + ".damaged"), "an older damage");
  EXPECT_EQ(listFiles(folder.path()).size(), 3U);

  // Where there are no links, a copy; on a full disk, nothing.
  writeFile(path, "damaged anew");
  FailingWrites fullDisk(0);
  useWriteCalls(&fullDisk);
  EXPECT_EQ(keepFileAside(path), std::nullopt);
  EXPECT_EQ(listFiles(folder.path()).size(), 3U);
  struct NoLinks : WriteCalls {
    int link(const std::string&, const std::string&) override { return errno = EPERM, -1; }
  } noLinks;
  useWriteCalls(&noLinks);
  EXPECT_EQ(keepFileAside(path), path + ".damaged-3");
  useWriteCalls(nullptr);
  EXPECT_NE(fileNumberOf(path + ".damaged-3"), fileNumberOf(path));
  EXPECT_EQ(readFile(path + ".damaged-3"), "damaged anew");
  EXPECT_EQ(readFile(path + ".damaged-2"), "damaged");
}

}  // namespace
}  // namespace lumbreck
