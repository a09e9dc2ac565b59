/*
 * Logs a thousand long events through the current analytics kit, then reads the saved file back to
 * check its size limit and that what is left is an unbroken run of whole lines.
 */
#include "kits/analytics/file_analytics_kit.h"

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using FileAnalyticsKitTest = EngineTest;

TEST_F(FileAnalyticsKitTest, TheFileStaysBoundedAndKeepsTheNewestLinesWhole) {
  constexpr int kEvents = 1000;
  for (int number = 1; number <= kEvents; ++number) {
    // Text made of newlines must be stored escaped, or one event would spread over many lines.
    const AnalyticsParameter parameters[] = {{"number", static_cast<double>(number)}, {"text", std::string(500, '\n')}};
    AnalyticsKit::current().logEvent("event", parameters);
  }
  const std::string file = readFile(savedDataPath(FileAnalyticsKit::kFileName)).value();
  EXPECT_LE(file.size(), FileAnalyticsKit::kLargestFileBytes);
  const std::vector<std::string_view> lines = split(trimmed(file), '\n');
  EXPECT_EQ(Json::parse(lines.back(), "last")["number"].asDouble(), kEvents);
  // With 40 lines left, the first must be number 961.
  EXPECT_EQ(Json::parse(lines.front(), "first")["number"].asDouble(), kEvents + 1 - lines.size());
}

}  // namespace
}  // namespace lumbreck
