// Reading JSON, with errors that name the file and the field.
//
//     const Json level = Json::load(contentPath("levels/career/Career04.json"));
//     level.allowOnly({"id", "hour", "route"});
//     const float hour = level["hour"].asFloat(12);
//     for (const Json& leg : level["route"].items()) {
//       if (leg["radius"].asFloat() <= 0) leg["radius"].fail("must be positive");
//     }
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

/// Reads "Career04.json: route[1].radius: must be positive".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A place in a parsed document, which may hold nothing. Cheap to copy, and keeps its document alive. Whatever is not
/// as asked for throws a `JsonError`; a fallback stands in only for a value that is absent or null.
class Json {
 public:
  enum class Type { Absent, Bool, Integer, Real, String, Array, Object };

  /// An absent value.
  Json() = default;
  static Json load(const std::string& path);
  /// `source` is what errors call the text.
  static Json parse(std::string_view text, std::string source);

  Type type() const;
  bool exists() const { return type() != Type::Absent; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  /// A member of an object, which may be absent; every member of an absent object is.
  Json operator[](std::string_view key) const;
  bool has(std::string_view key) const { return (*this)[key].exists(); }
  /// An object's keys in the file's order; none when it is absent.
  std::vector<std::string> keys() const;
  /// An object's members in the file's order, found in one pass; none when it is absent. Looking each key up instead
  /// would take time that grows with the square of their number.
  std::vector<std::pair<std::string, Json>> members() const;
  /// How many members the lookups by key have passed over on this thread, which is how a test tells a reader that
  /// walks an object once from one that searches it for every key.
  static std::size_t membersSearched();
  /// Refuses any other key, so that a misspelt one is an error and not a silent default.
  void allowOnly(std::initializer_list<std::string_view> allowed) const;
  /// An array's elements; none when it is absent.
  std::vector<Json> items() const;

  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;
  /// From `[x, y]` and `[x, y, z]`.
  Vec2 asVec2() const;
  Vec3 asVec3() const;

  bool asBool(bool fallback) const { return exists() ? asBool() : fallback; }
  int asInt(int fallback) const { return exists() ? asInt() : fallback; }
  float asFloat(float fallback) const { return exists() ? asFloat() : fallback; }
  std::string asString(std::string_view fallback) const { return exists() ? asString() : std::string(fallback); }
  Vec2 asVec2(Vec2 fallback) const { return exists() ? asVec2() : fallback; }
  Vec3 asVec3(Vec3 fallback) const { return exists() ? asVec3() : fallback; }

  /// A number that must lie in min..max.
  int asIntIn(int min, int max) const;
  float asFloatIn(float min, float max) const;
  /// A string that must be one of `names`, as the enumerator or index at that place.
  template <class Enum = std::size_t>
  Enum asOneOf(std::span<const std::string_view> names) const {
    return static_cast<Enum>(indexIn(names));
  }
  template <class Enum = std::size_t>
  Enum asOneOf(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(indexIn(names));
  }

  /// Throws the error for a value that breaks a rule of the caller's.
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  struct Document;

  Json(std::shared_ptr<const Document> document, const void* node, std::string field);
  void require(Type expected, std::string_view description) const;
  std::string memberField(std::string_view key) const;
  std::size_t indexIn(std::span<const std::string_view> names) const;

  std::shared_ptr<const Document> document_;
  const void* node_ = nullptr;
  std::string field_;
};

}  // namespace lumbreck
