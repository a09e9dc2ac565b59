/*
 * Records a train's way as points keyed by distance travelled, then reads car positions back from
 * it. Points go in through Add, Sample looks one up by distance, TrimBefore drops old ones, and
 * GetPose and GetFollowingPose set cars on what remains.
 */
#include "game/train/train_path_history.h"

#include <gtest/gtest.h>

namespace lumbreck {
namespace {

constexpr TrainBodyProfile kBody{5, -5, 1.5f};

TrainPathHistory straightRun(float length) {
  TrainPathHistory path;
  path.Add({}, kUp, {}, 0);
  path.Add({0, 0, length}, kUp, {}, length);
  return path;
}

// A run of 0.35 gives 0, 0.1, 0.2, 0.3 and the head, so 5. The head at 0.38 replaces the one at
// 0.35; at 0.45 the point 0.4 becomes permanent, making 6.
TEST(TrainPathHistory, RecordsEveryTenthOfAUnitAndKeepsTheHeadAsATemporaryEnd) {
  TrainPathHistory path = straightRun(0.35f);
  EXPECT_EQ(path.Count(), 5);
  path.Add({0, 0, 0.35f}, kUp, {}, 0.35f);
  EXPECT_EQ(path.Count(), 5);
  path.Add({0, 0, 0.38f}, kUp, {}, 0.38f);
  EXPECT_EQ(path.Count(), 5);
  path.Add({0, 0, 0.45f}, kUp, {}, 0.45f);
  EXPECT_EQ(path.Count(), 6);
  EXPECT_NEAR(path.Sample(0.42).Position.z, 0.42f, 1e-5f);
  EXPECT_NEAR(path.Sample(9).Distance, 0.45, 1e-6);
}

TEST(TrainPathHistory, TrimsOnlyInBatchesAndLeavesTwoPointsBeforeTheCut) {
  TrainPathHistory path = straightRun(10);
  const int count = path.Count();
  path.TrimBefore(3.35);
  EXPECT_EQ(path.Count(), count);
  path.TrimBefore(3.45);
  // 3.3 and 3.4 are the two points kept ahead of the cut at 3.45.
  EXPECT_NEAR(path.Sample(0).Distance, 3.3, 1e-6);
}

TEST(TrainPathHistory, OnATightCurveCarsSpanAChordAndKeepTheirGap) {
  constexpr float kRadius = 30;
  TrainPathHistory path;
  for (int tenth = 0; tenth <= 1200; ++tenth) {
    const float angle = static_cast<float>(tenth) / 10;
    path.Add(Vec3(cosDegrees(angle), 0, sinDegrees(angle)) * kRadius, kUp, {}, 0);
  }
  const TrainCarPose leader = path.GetPose(path.End(), 8, kBody);
  const TrainCarPose follower = path.GetFollowingPose(leader, 11, 8, kBody, kBody, 2);

  EXPECT_NEAR(distance(leader.Front.Position, leader.Back.Position), 8, 0.001f);
  // Centres 11 apart, with 5 of body on each side, leave a gap of 1.
  EXPECT_NEAR(TrainPathHistory::EndClearance(leader, follower, kBody, kBody), 1, 0.002f);
  EXPECT_GT(leader.FrontDistance - follower.FrontDistance, 11.3);
}

TEST(TrainPathHistory, ABodyWithOffCentreAxlesIsPlacedByItsOrigin) {
  const TrainPathHistory path = straightRun(40);
  // The front axle at 30 lies 4 ahead of the origin, giving 26, and the back axle 2 behind it,
  // giving 24.
  const TrainCarPose pose = path.GetPose(30, 8, {5, -5, 1.5f, 4, -2});
  EXPECT_NEAR(pose.Center.z, 26, 0.001f);
  EXPECT_NEAR(pose.Back.Position.z, 24, 0.001f);
  EXPECT_EQ(TrainPathHistory().GetPose(0, 8).Forward, Vec3());
}

}  // namespace
}  // namespace lumbreck
