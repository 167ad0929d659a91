// The bees of two shipped levels, played with their hints, measured in game time: they reach
// the line soon after they leave the hive, keep moving while they attack it, and keep
// touching it. The margins are wide: the figures are for tuning, the test catches a swarm
// that has gone slow or still again.
#include <gtest/gtest.h>

#include "game/authoring/swarm_report.h"
#include "game/boot/game_content.h"

namespace inkwall {
namespace {

class ShippedSwarm : public testing::TestWithParam<int> {};

TEST_P(ShippedSwarm, ReachesTheLineQuicklyAndKeepsMovingAgainstIt) {
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  const SwarmFigures f = MeasureSwarm(*content, GetParam(), 1);
  ASSERT_GT(f.bees, 0);
  EXPECT_EQ(f.touched, f.bees) << "every bee finds the line";
  EXPECT_GE(f.firstContact, 0);
  EXPECT_LT(f.firstContact, 3.0) << "seconds from the first release to the first touch";
  EXPECT_LT(f.medianContact, 3.0) << "seconds from a bee's release to its first touch";
  EXPECT_GT(f.meanAttackSpeed, 1.5) << "units a second while attacking";
  EXPECT_GT(f.touchesPerBeeSecond, 0.5);
  EXPECT_LT(f.stillShare, 0.1) << "longest still run " << f.longestStill << " s";
}

// A dome over one dog, and a dome over two.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedSwarm, testing::Values(0, 4));

}  // namespace
}  // namespace inkwall
