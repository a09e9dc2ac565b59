/*
 * Covers reading JSON, with its error messages, and writing it. The reading tests walk from a
 * parsed document down through fields and lists, and expect each value to remember its path even
 * where a step is missing.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/json_writer.h"

namespace lumbreck {
namespace {

std::string errorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonError& error) {
    return error.what();
  }
  // Returned rather than failing here, so the caller's comparison shows which message was
  // expected.
  return "no error";
}

TEST(JsonTest, ErrorsNameTheFileAndTheField) {
  const Json level = Json::parse(R"({"route": [{}, {"radius": "wide"}], "hour": 25, "sky": "green"})", "a.json");
  // A wrong type is an error even when a fallback is given, as with asFloat(100). The fallback
  // serves only a missing field, as asInt(4) shows below.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { level["route"].items()[1]["radius"].asFloat(100); }, "a.json: route[1].radius: expected a number"},
      {[&] { level["train"]["cars"].asInt(); }, "a.json: train.cars: missing, expected a whole number"},
      {[&] { level["hour"].asFloatIn(0, 24); }, "a.json: hour: must lie between 0 and 24"},
      {[&] { level["hour"].items(); }, "a.json: hour: expected a list"},
      {[&] {
         level["sky"].asOneOf({"blue", "grey"});
       },
       R"(a.json: sky: "green" is not one of blue, grey)"},
      {[&] {
         level.allowOnly({"route", "hour"});
       },
       "a.json: sky: unknown field, expected one of route, hour"},
      {[] { Json::parse("{\n,", "b.json"); }, "b.json: parse error at line 2"},
      {[] { Json::parse(std::string(1'000'000, '['), "c.json"); }, "c.json: nested too deeply"},
      {[] { Json::load("absent.json"); }, "absent.json: cannot be read"},
  };
  // Only the beginning is compared, so a message may go on with further detail.
  for (const auto& [read, expected] : cases) EXPECT_EQ(errorOf(read).substr(0, expected.size()), expected);
  EXPECT_EQ(level["train"]["cars"].asInt(4), 4);
}

TEST(JsonTest, MembersKeepTheFileOrderAndARepeatedKeyItsFirstPlaceAndLastValue) {
  const Json file = Json::parse(R"({"b": 1, "a": {"x": [1, {"y": 2}]}, "b": 3, "c": null})", "d.json");
  std::vector<std::string> keys;
  for (const auto& [key, member] : file.members()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(file.keys(), keys);
  EXPECT_EQ(file["b"].asInt(), 3);
  EXPECT_EQ(file.members()[1].second["x"].items()[1]["y"].asInt(), 2);
  EXPECT_EQ(errorOf([&] { file.members()[1].second["x"].asInt(); }), "d.json: a.x: expected a whole number");
  // A null member is listed among the keys, yet counts as absent when asked for.
  EXPECT_FALSE(file["c"].exists());
}

TEST(JsonTest, TheWriterKeepsOrderAndIndents) {
  JsonWriter json(JsonWriter::Layout::Indented);
  // The stray byte \xff is not valid UTF-8 and comes out as the replacement character.
  json.beginObject().field("z", "a\"\xff").key("none").beginArray().end().key("a").beginArray();
  // A whole float keeps its ".0", and infinity, which JSON cannot express, becomes null. The three
  // closing calls end the inner object, the list and the outer object.
  json.value(2.f).value(kInfinity).beginObject().field("on", true).end().end().end();
  EXPECT_EQ(json.text(), R"({
  "z": "a\"�",
  "none": [],
  "a": [
    2.0,
    null,
    {
      "on": true
    }
  ]
})");
}

}  // namespace
}  // namespace lumbreck
