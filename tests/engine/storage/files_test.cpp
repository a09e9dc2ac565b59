#include "engine/storage/files.h"

#include <cerrno>

#include "engine/storage/folders.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

/// Writes four bytes at a time, and fails the call with the given number.
class FailingCalls : public WriteCalls {
 public:
  explicit FailingCalls(int failingCall) : callsLeft_(failingCall) {}

  int create(const std::string& path) override { return fails() ? -1 : WriteCalls::create(path); }
  long write(int file, std::string_view bytes) override {
    return fails() ? -1 : WriteCalls::write(file, bytes.substr(0, 4));
  }
  int sync(int file) override { return fails() ? -1 : WriteCalls::sync(file); }
  int close(int file) override { return WriteCalls::close(file) != 0 || fails() ? -1 : 0; }
  int rename(const std::string& from, const std::string& to) override {
    return fails() ? -1 : WriteCalls::rename(from, to);
  }

 private:
  bool fails() {
    errno = ENOSPC;
    return callsLeft_-- == 0;
  }

  int callsLeft_;
};

using FilesTest = EngineTest;

TEST_F(FilesTest, ASaveThatFailsAtAnyStepLeavesTheOldFileWholeAndCostsOneLine) {
  const TemporaryFolder folder;
  const std::string path = folder.pathOf("save");
  ASSERT_TRUE(writeFile(path, "old"));

  constexpr int kSteps = 7;  // create, three writes, sync, close, rename
  for (int step = 0; step < kSteps; ++step) {
    FailingCalls calls(step);
    EXPECT_FALSE(writeFile(path, "new contents", calls)) << step;
    EXPECT_EQ(readFile(path), "old") << step;
    EXPECT_EQ(listFiles(folder.path()), std::vector{path}) << step;
  }
  EXPECT_EQ(logLines.size(), 1U);
  EXPECT_TRUE(logged("No space left"));

  FailingCalls none(kSteps);
  EXPECT_TRUE(writeFile(path, "new contents", none));
  EXPECT_EQ(readFile(path), "new contents");
}

TEST_F(FilesTest, ADataFolderThatCannotBeMadeIsRefused) {
  const TemporaryFolder folder;
  writeFile(folder.pathOf("file"), "");
  EXPECT_THROW(useDataFolder(folder.pathOf("file/below")), std::runtime_error);
  useDataFolder(folder.pathOf("new/below"));
  EXPECT_TRUE(writeFile(savedDataPath("/save.json"), "{}"));
  EXPECT_TRUE(fileExists(folder.pathOf("new/below/save.json")));
}

}  // namespace
}  // namespace lumbreck
