/*
 * Makes a damaged copy of a JSON text for tests that feed the game broken files. One time in ten
 * the raw text is cut or has a byte overwritten; otherwise it is parsed, and a Mutator writes it
 * out again with some of its values changed. All choices come from the caller's Random, so the
 * same text, count and random state give the same mutant.
 */
#include "play/whole_game/mutation.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/json_writer.h"

namespace lumbreck {
namespace {

constexpr float kGarbledShare = 0.1f;
constexpr std::array kWrongTypes{"null", "true", "7", R"("")", R"("{}\u0000%s")", "[]", "{}", "[[0, 0], {}]"};
constexpr std::array kExtremes{"0", "-1", "1", "1e-30", "100000", "-1e9", "3e38", "2147483647", "-2147483648"};
constexpr std::array kFactors{-1.0, 0.1, 0.5, 0.9, 1.1, 2.0, 10.0};

class Mutator {
 public:
  // The values are listed first, victims are drawn by their number in that list, and the copy then
  // changes each victim as it comes by. The set ignores a number drawn twice, so fewer values than
  // asked for may change.
  Mutator(const Json& root, int changes, Random& random) : random_(random) {
    list(root);
    for (int change = 0; change < changes; ++change)
      victims_.insert(random.rangeInt(0, static_cast<int>(values_.size())));
    copy(root);
  }

  // Refers into this object, so the caller has to copy it before the Mutator goes.
  const std::string& text() const { return out_.text(); }

 private:
  // Numbers a container before its contents, in the same order as copy: in [1, [2]] the whole is
  // 0, 1 is 1, [2] is 2 and 2 is 3.
  void list(const Json& json) {
    values_.push_back(json);
    if (json.isArray()) {
      for (const Json& item : json.items()) list(item);
    } else if (json.isObject()) {
      for (const std::string& key : json.keys()) list(json[key]);
    }
  }

  void copy(const Json& json) {
    // The counter also runs through doubled and substituted values, and skips the contents of
    // replaced ones, so later victims can shift or never come up. It only grows, so each victim
    // strikes once at most and the recursion through change ends.
    if (victims_.contains(visited_++)) return change(json);
    switch (json.type()) {
      case Json::Type::Absent: out_.null(); break;
      case Json::Type::Bool: out_.value(json.asBool()); break;
      case Json::Type::Integer: out_.value(json.asInt()); break;
      case Json::Type::Real: out_.value(json.asDouble()); break;
      case Json::Type::String: out_.value(json.asString()); break;
      case Json::Type::Array: copyItems(json.items()); break;
      case Json::Type::Object: copyMembers(json, json.keys()); break;
    }
  }

  void copyItems(const std::vector<Json>& items) {
    out_.beginArray();
    for (const Json& item : items) copy(item);
    out_.end();
  }

  void copyMembers(const Json& json, const std::vector<std::string>& keys) {
    out_.beginObject();
    for (const std::string& key : keys) {
      out_.key(key);
      copy(json[key]);
    }
    out_.end();
  }

  /// Most changes keep the type, as only those get past the first checks.
  void change(const Json& json) {
    if (random_.chance(0.15f) || !json.exists()) {
      out_.raw(random_.pick(kWrongTypes));
    } else if (json.isNumber()) {
      changeNumber(json);
    } else if (json.isArray() && random_.chance(0.7f)) {
      // For an array this comes to 0.85 * 0.7, about 60 in 100 changes. Wrong types take 15, and
      // another array from the same document the remaining 25 or so.
      copyItems(withOneLostOrDoubled(json.items()));
    } else if (json.isObject() && random_.chance(0.5f)) {
      copyMembers(json, withOneLostOrDoubled(json.keys()));
    } else {
      copy(anotherOf(json.type()));
    }
  }

  void changeNumber(const Json& json) {
    const double scaled = json.asDouble() * random_.pick(kFactors);
    if (random_.chance(0.5f)) {
      out_.raw(random_.pick(kExtremes));
    } else {
      // Whole numbers are rounded so that they stay whole: 5 * 0.5 = 2.5 becomes 3. Small ones may
      // come out unchanged, as 1 * 0.9 rounds back to 1.
      json.type() == Json::Type::Integer ? out_.raw(std::to_string(std::llround(scaled))) : out_.value(scaled);
    }
  }

  template <class T>
  std::vector<T> withOneLostOrDoubled(std::vector<T> items) {
    // Nothing can be picked or erased from an empty list, so an empty container is written as it
    // was.
    if (items.empty()) return items;
    // The double goes to the end. With an object's keys this writes the same member twice.
    random_.chance(0.5f) ? items.push_back(T(random_.pick(items)))
                         : void(items.erase(items.begin() + random_.rangeInt(0, static_cast<int>(items.size()))));
    return items;
  }

  // Ends because the value being changed is itself in values_, so at least one of the type can be
  // found. It may also be the one picked, which leaves the value as it was.
  Json anotherOf(Json::Type type) {
    while (true) {
      if (const Json& value = random_.pick(values_); value.type() == type) return value;
    }
  }

  Random& random_;
  std::vector<Json> values_;
  std::set<int> victims_;
  int visited_ = 0;
  JsonWriter out_;
};

// The text must not be empty, as there has to be a character at place. Cutting at place 0 leaves
// nothing at all.
std::string garbled(std::string text, Random& random) {
  const int place = random.rangeInt(0, static_cast<int>(text.size()));
  if (random.chance(0.3f)) return text.substr(0, place);
  text.at(place) = static_cast<char>(random.next());
  return text;
}

}  // namespace

std::string mutatedJson(const std::string& text, int changes, Random& random) {
  if (random.chance(kGarbledShare)) return garbled(text, random);
  // Only this way needs a text that parses; the garbled one above never looks at the structure.
  return Mutator(Json::parse(text, "original"), changes, random).text();
}

}  // namespace lumbreck
