#include "engine/storage/prefs.h"

#include <climits>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class PrefsTest : public EngineTest {
 protected:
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
  Prefs::open(path);

  EXPECT_EQ(Prefs::getInt("coins"), 700);
  EXPECT_EQ(Prefs::getFloat("hour"), 17);
  EXPECT_EQ(Prefs::getFloat("tiny"), 0.1f);
  EXPECT_EQ(Prefs::getString("Sound Status"), "\"火车\"\n");
  EXPECT_EQ(Prefs::getInt("hour", -1), -1);
  EXPECT_EQ(Prefs::getString("coins", "none"), "none");
  EXPECT_EQ(Prefs::addInt("coins", INT_MAX), INT_MAX);
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Prefs::setInt("coins", 700);
  Prefs::flush();
  const std::vector<std::string> damages{R"({"coins": 9)", "", "\xff\xfe", "[1]"};
  for (const std::string& damage : damages) {
    writeFile(path, damage);
    Prefs::open(path);
    EXPECT_EQ(Prefs::getInt("coins"), 700) << damage;
  }
  EXPECT_EQ(readFile(path + ".damaged"), damages.front());
  EXPECT_EQ(readFile(path + ".damaged-4"), damages.back());
}

TEST_F(PrefsTest, AnImpossibleValueCostsOnlyItsKey) {
  writeFile(path, R"({"huge": 99999999999, "list": [1], "none": null, "coins": 5})");
  Prefs::open(path);
  EXPECT_EQ(Prefs::toJson(), R"({"coins":5})");
}

TEST_F(PrefsTest, AnUnwritableFolderCostsOneLineAndSavingResumesWhenItCan) {
  Prefs::open(folder.pathOf("absent/preferences.json"));
  Prefs::setInt("coins", 1);
  runSeconds(12);
  EXPECT_EQ(logLines.size(), 1U);

  makeFolder(folder.pathOf("absent"));
  runSeconds(6);
  EXPECT_TRUE(fileExists(folder.pathOf("absent/preferences.json")));
}

}  // namespace
}  // namespace lumbreck
