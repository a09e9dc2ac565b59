#include "engine/storage/prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/json_writer.h"
#include "engine/storage/prefs_spy.h"

namespace lumbreck {
namespace {

constexpr double kFlushDelaySeconds = 0.5;
constexpr double kRetryDelaySeconds = 5;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  Values values;
  std::string path;
  /// The real time by which the changes are to be written; none when there are no changes.
  std::optional<double> flushDue;
  /// The file on the disk is damaged and has no other name yet, so it may not be replaced.
  bool damageUnkept = false;
};

PerRun<Store> store;
PerRun<PrefsSpy> spy;

std::string copyPathOf(const std::string& path) { return path + ".bak"; }

void noteChange() {
  if (!store->flushDue) store->flushDue = Time::realNow() + kFlushDelaySeconds;
}

template <class T>
T get(std::string_view key, T fallback) {
  if (*spy) (*spy)(key);
  const auto found = store->values.find(key);
  const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void set(std::string_view key, Value value) {
  const auto found = store->values.find(key);
  if (found != store->values.end() && found->second == value) return;
  store->values.insert_or_assign(std::string(key), std::move(value));
  noteChange();
}

/// None for what no preference can hold, which costs that key and not the file.
std::optional<Value> valueOf(const Json& json) {
  if (json.isString()) return json.asString();
  if (!json.isNumber()) return std::nullopt;
  try {
    return json.type() == Json::Type::Integer ? Value(json.asInt()) : Value(json.asFloat());
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Throws when the file is damaged.
Values readValues(const std::string& path) {
  const Json document = Json::load(path);
  if (!document.isObject()) document.fail("expected an object");
  Values values;
  for (const auto& [key, member] : document.members()) {
    if (std::optional<Value> value = valueOf(member)) values.emplace(key, std::move(*value));
  }
  return values;
}

/// None when the copy is absent or damaged too; a damaged one is set aside.
std::optional<Values> readLastGoodCopy(const std::string& path) {
  const std::string copyPath = copyPathOf(path);
  if (!fileExists(copyPath)) return std::nullopt;
  try {
    return readValues(copyPath);
  } catch (const JsonError& error) {
    Log::error("Damaged copy of the preferences, kept as {} ({})", setFileAside(copyPath).value_or(copyPath),
               error.what());
    return std::nullopt;
  }
}

void restoreLastGoodCopy(const JsonError& damage) {
  const std::string& path = store->path;
  std::optional<Values> lastGood = readLastGoodCopy(path);
  if (!lastGood) {
    Log::error("Damaged preferences, kept as {} ({})", setFileAside(path).value_or(path), damage.what());
    return;
  }
  // The damaged file stays where it is until the copy has replaced it durably: cut short, the next start restores
  // again.
  const std::optional<std::string> aside = keepFileAside(path);
  Log::error("Damaged preferences, kept as {} ({}); the last good copy is used", aside.value_or(path), damage.what());
  store->values = std::move(*lastGood);
  store->damageUnkept = !aside;
  noteChange();
  Prefs::flush();
}

std::string serialise(JsonWriter::Layout layout) {
  JsonWriter json(layout);
  json.beginObject();
  for (const auto& [key, value] : store->values) {
    json.key(key);
    std::visit([&json](const auto& content) { json.value(content); }, value);
  }
  return json.end().text();
}

}  // namespace

void spyOnPrefs(PrefsSpy newSpy) { spy = std::move(newSpy); }

int Prefs::getInt(std::string_view key, int fallback) { return get(key, fallback); }
float Prefs::getFloat(std::string_view key, float fallback) { return get(key, fallback); }
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
  return get(key, std::string(fallback));
}
bool Prefs::has(std::string_view key) { return store->values.contains(key); }

void Prefs::setInt(std::string_view key, int value) { set(key, value); }
void Prefs::setFloat(std::string_view key, float value) { set(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

int Prefs::addInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{getInt(key)} + amount;
  setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
  return getInt(key);
}

void Prefs::remove(std::string_view key) {
  if (store->values.erase(std::string(key)) > 0) noteChange();
}

void Prefs::clear() {
  store->values.clear();
  noteChange();
}

void Prefs::flush() {
  if (!store->flushDue || store->path.empty()) return;
  if (store->damageUnkept) store->damageUnkept = !keepFileAside(store->path);
  const std::string text = serialise(JsonWriter::Layout::Indented) + '\n';
  // The copy is replaced only once the file itself holds the new values durably.
  if (!store->damageUnkept && writeFile(store->path, text)) {
    writeFile(copyPathOf(store->path), text);
    store->flushDue.reset();
  } else {
    store->flushDue = Time::realNow() + kRetryDelaySeconds;
  }
}

void Prefs::flushIfDue() {
  const auto& due = store->flushDue;
  if (due && Time::realNow() >= *due) flush();
}

std::string Prefs::toJson() { return serialise(JsonWriter::Layout::OneLine); }

void Prefs::open(std::string path) {
  *store = {.path = std::move(path)};
  removeAbandonedWrites(store->path);
  // A player who deletes the file wants a fresh start, not the copy. So a restore never leaves the file missing,
  // however it is cut short.
  if (!fileExists(store->path)) return;
  try {
    store->values = readValues(store->path);
  } catch (const JsonError& damage) {
    restoreLastGoodCopy(damage);
  }
}

}  // namespace lumbreck
