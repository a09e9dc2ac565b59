// {"at": 480, "junction": "right", "otherTrack": "deadEnd", "length": 170}
//
// The player must choose that side, and then crosses over to the next lane. The track that goes straight on ends after
// `length` at parked wagons ("deadEnd"), comes back to the player's ("rejoins"), or stays as it is ("runsOn").
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/guidance/junction_aid.h"
#include "content/scenes/driving/level/level_context.h"
#include "game/missions/game_master.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

/// The choice can be made for 5 seconds from the trigger: this is about as far as a train runs in that time.
constexpr float kTriggerDistance = 75;
constexpr float kBoardDistance = 110;
constexpr float kShortestLength = 2 * kCrossoverLength;
constexpr float kLongestLength = 2000;
constexpr float kDefaultLength = 170;
constexpr float kBufferClearance = 3;
constexpr std::array kParkedWagons{WagonKind::Box, WagonKind::Timber};

class Junction final : public LevelFeature {
 public:
  explicit Junction(const Json& json) : LevelFeature(json), side_(readSide(json["junction"])) {
    json.allowOnly({"at", "junction", "otherTrack", "length", "aid"});
    if (json.has("otherTrack")) other_ = json["otherTrack"].asOneOf<OtherTrack>({"deadEnd", "rejoins", "runsOn"});
    if (json.has("length")) length_ = json["length"].asFloatIn(kShortestLength, kLongestLength);
  }

  void layTrack(TrackLayout& layout) override {
    const float reach = other_ == OtherTrack::RunsOn ? kCrossoverLength : length_;
    if (at < kBoardDistance || at + reach >= layout.alignment().length()) entry["at"].fail("is too near an end");
    approach_ = layout.playerTrack(at);
    const int lane = layout.playerLane(at);
    if (layout.playerOffset(at - kTriggerDistance) != layout.playerOffset(at)) {
      entry["at"].fail("must be at least 135 m after the junction before it");
    }
    if (layout.trackIn(lane, at) != approach_) entry["at"].fail("lies where another track joins");
    layout.divertPlayer(at, side_);

    TrackLine& straightOn = layout.track(approach_);
    if (other_ == OtherTrack::DeadEnd) straightOn.endAt(at + length_);
    if (other_ == OtherTrack::Rejoins) {
      straightOn.endAt(at + length_ - kCrossoverLength);
      straightOn.keys.push_back({at + length_, lane + static_cast<int>(side_)});
    }
  }

  void build(LevelContext& level) override {
    const bool right = side_ == TrackSide::Right;
    SceneObject& trigger =
        level.addTrigger("JunctionTrigger", right ? "TrackChangeRight" : "TrackChangeLeft", at - kTriggerDistance);
    if (entry.has("aid")) addJunctionAid(level, entry["aid"], trigger, *level.tracks.switchAt(approach_, at), at);
    level.master.TrackChangeObject.emplace_back(level.tracks.switchAt(approach_, at)->object());
    junctionShotsOf(level);
    addNoticeBoard(level.props, level.linesidePose(at - kBoardDistance), right ? "KEEP RIGHT" : "KEEP LEFT",
                   rgb(0xf2c230), rgb(0x22252b));
    if (other_ == OtherTrack::DeadEnd) parkWagons(level);
  }

 private:
  enum class OtherTrack { DeadEnd, Rejoins, RunsOn };

  void parkWagons(LevelContext& level) const {
    float nearEnd = at + length_ - kBufferClearance;
    for (const WagonKind kind : kParkedWagons) {
      const Pose pose =
          level.tracks.spline(approach_).poseAt(level.tracks.distanceOn(approach_, nearEnd - kCarLength / 2));
      addWagon(level.addMarker("ParkedWagon", pose), kind, static_cast<int>(level.file.seed));
      nearEnd -= kCarPitch;
    }
    level.addTriggerOn(approach_, "DeadEnd", "trainCol", nearEnd - kBufferClearance, kCarLength);
  }

  TrackSide side_;
  OtherTrack other_ = OtherTrack::DeadEnd;
  float length_ = kDefaultLength;
  TrackId approach_ = 0;
};

}  // namespace

FeaturePtr readJunction(const Json& entry) { return std::make_unique<Junction>(entry); }

}  // namespace lumbreck
