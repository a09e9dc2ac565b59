/*
 * Appends each event to a file as one line of JSON and keeps a running count of its bytes, so that
 * the file is read only for the first measure and for trimming.
 */
#include "kits/analytics/file_analytics_kit.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_writer.h"

namespace lumbreck {
namespace {

std::string filePath() { return savedDataPath(FileAnalyticsKit::kFileName); }

std::string lineOf(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  JsonWriter json;
  json.beginObject().field("event", name).field("secondsIntoRun", static_cast<int>(Time::realNow()));
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { json.field(parameter.name, value); }, parameter.value);
  }
  return json.end().text() + '\n';
}

}  // namespace

std::shared_ptr<AnalyticsKit> AnalyticsKit::makeLocal() { return std::make_shared<FileAnalyticsKit>(); }

// Appending nothing tests whether the file can be written; `done` runs before this returns.
void FileAnalyticsKit::checkDependencies(std::function<void(bool)> done) { done(appendToFile(filePath(), "")); }

void FileAnalyticsKit::initialise() { fileBytes(); }

std::size_t& FileAnalyticsKit::fileBytes() {
  // A file that cannot be read counts as empty.
  if (!fileBytes_) fileBytes_ = readFile(filePath()).value_or("").size();
  return *fileBytes_;
}

void FileAnalyticsKit::logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  const std::string line = lineOf(name, parameters);
  if (fileBytes() + line.size() > kLargestFileBytes) dropOlderHalf();
  if (appendToFile(filePath(), line)) fileBytes() += line.size();
}

void FileAnalyticsKit::dropOlderHalf() {
  std::string lines = readFile(filePath()).value_or("");
  // Looks for a line end in the last 131072 bytes, so a file of 262000 is searched from 130928.
  // The `min` keeps a shorter file from wrapping below zero.
  const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), kLargestFileBytes / 2));
  // Cutting just after a line end keeps whole lines; if there is none, everything goes.
  lines.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
  if (writeFile(filePath(), lines)) fileBytes_ = lines.size();
}

}  // namespace lumbreck
