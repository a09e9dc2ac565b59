// {"at": 0, "secondTrack": "left", "until": 900, "joins": true, "name": "down"}
//
// A track in the lane beside the player's, to the route's end unless `until` is given. With `joins`, an end that does
// not reach an end of the route leads into the player's track instead of a buffer stop.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_file.h"

namespace lumbreck {
namespace {

class SecondTrack final : public LevelFeature {
 public:
  explicit SecondTrack(const Json& json) : LevelFeature(json), side_(readSide(json["secondTrack"])) {
    json.allowOnly({"at", "secondTrack", "until", "joins", "name"});
  }

  void layTrack(TrackLayout& layout) override {
    const float end = layout.alignment().length();
    const float until = entry.has("until") ? entry["until"].asFloatIn(0, end) : end;
    if (until - at <= 2 * kCrossoverLength) entry["until"].fail("leaves a track of no more than 120 m");
    const int playerLane = layout.playerLane(at);
    const int lane = playerLane + static_cast<int>(side_);
    if (layout.trackIn(lane, at)) entry["secondTrack"].fail("there is a track on that side already");

    TrackLine line{.keys = {{at, lane}, {until, lane}}, .name = entry["name"].asString("")};
    const bool joins = entry["joins"].asBool(false);
    if (joins && at > 0) {
      line.keys.front().at += kCrossoverLength;
      line.keys.insert(line.keys.begin(), {at, playerLane});
    }
    if (joins && until < end) {
      line.keys.back().at -= kCrossoverLength;
      line.keys.push_back({until, playerLane});
    }
    layout.add(std::move(line));
  }

 private:
  TrackSide side_;
};

}  // namespace

FeaturePtr readSecondTrack(const Json& entry) { return std::make_unique<SecondTrack>(entry); }

}  // namespace lumbreck
