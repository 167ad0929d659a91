/*
 * Checks a hive's run from the first bee to the last. Spawn switches Box off and releases one bee
 * at once, then another every 0.3 seconds; each gets the exit point of its own index, a dog
 * according to the split, and an entry in the game manager's list. The tests advance the fixture's
 * clock and read the hive's children as the record of releases. A finished run switches the mask
 * off, while one cut short by StopSpawn or by content that cannot place a bee leaves it on.
 */
#include "game/actors/bee_spawner_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bee_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/render/sprite_mask.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

std::vector<engine::Handle<Player>> DogsAcross(BeeFixture& f, int count) {
  std::vector<engine::Handle<Player>> dogs;
  for (int i = 0; i < count; ++i) dogs.push_back(f.AddDog({-6.0f + 6.0f * i, -8}).HandleOf<Player>());
  return dogs;
}

struct SplitCase {
  int bees;
  int dogs;
  std::vector<int> dogOfBee;  // the index of the dog each bee homes on, in release order
  friend void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.bees << " bees, " << c.dogs << " dogs";
  }
};

class BeeSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(BeeSplit, SharesBeesAmongDogsInOrderWithTheRemainderToTheLast) {
  const SplitCase& c = GetParam();
  BeeFixture f;
  auto dogs = DogsAcross(f, c.dogs);
  auto& hive = f.AddHive({0, 0});
  hive.Spawn(c.bees, dogs);
  // Eight bees take 7 x 0.3 = 2.1 seconds to come out, so three seconds cover the longest case.
  f.RunFor(3);

  auto bees = f.BeesOf(hive);
  ASSERT_EQ(bees.size(), c.dogOfBee.size());
  ASSERT_EQ(f.game->beeSpawn.size(), bees.size());
  for (size_t i = 0; i < bees.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bees[i]->mPlayer.get(), dogs[c.dogOfBee[i]].get());
    EXPECT_EQ(bees[i]->mLookAt2.get(), &dogs[c.dogOfBee[i]]->object());
    EXPECT_EQ(bees[i]->mLookAt1, hive.randomMoveToPos[i]);
    EXPECT_EQ(f.game->beeSpawn[i].first.get(), &bees[i]->object());
    EXPECT_EQ(f.game->beeSpawn[i].second.get(), bees[i]);
  }
}

// A dog's share is bees / dogs in whole numbers. For 8 and 3 it is 2: bees 0 and 1 go to dog 0,
// bees 2 and 3 to dog 1, and the last dog takes bees 4 to 7, its own two and the two left over.
INSTANTIATE_TEST_SUITE_P(Examples, BeeSplit,
                         testing::Values(SplitCase{8, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
                                         SplitCase{8, 3, {0, 0, 1, 1, 2, 2, 2, 2}},
                                         SplitCase{8, 2, {0, 0, 0, 0, 1, 1, 1, 1}},
                                         // Fewer bees than dogs: none per dog, so bee 0 moves on at once.
                                         SplitCase{1, 2, {1}}),
                         [](const auto& info) {
                           return std::to_string(info.param.bees) + "BeesTo" +
                                  std::to_string(info.param.dogs) + "Dogs";
                         });

TEST(BeeSpawner, GathersExitPointsInChildOrderWhenItWakes) {
  BeeFixture f;
  auto& hive = f.AddHive({2, 3});
  engine::Transform* exits = hive.transform().Find("Exits");
  ASSERT_EQ(hive.randomMoveToPos.size(), 8u);
  // The order matters because bee i flies to entry i of this list.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(hive.randomMoveToPos[i].get(), &exits->GetChild(i).object());
}

TEST(BeeSpawner, ReleasesABeeEvery0_3SecondsAndSwitchesTheMaskOffAfterTheLast) {
  BeeFixture f;
  auto dogs = DogsAcross(f, 1);
  auto& hive = f.AddHive({1, 2});
  const double start = f.scene.time.time;
  hive.Spawn(8, dogs);

  // Bee 0 comes out in the call itself, at the spawn point, as a child of the hive.
  auto bees = f.BeesOf(hive);
  ASSERT_EQ(bees.size(), 1u);
  EXPECT_FALSE(hive.Box->enabled());
  const engine::Vec2 spawn = hive.spawnPoint->transform().position();
  EXPECT_FLOAT_EQ(bees[0]->transform().position().x, spawn.x);
  EXPECT_FLOAT_EQ(bees[0]->transform().position().y, spawn.y);
  EXPECT_EQ(bees[0]->transform().localScale(), engine::Vec2(1, 1));

  // The first entry stands for bee 0, which is out before the loop starts.
  std::vector<double> released{0};
  double maskOff = -1;
  while (f.scene.time.time - start < 3) {
    f.Frame();
    const size_t count = f.BeesOf(hive).size();
    // One entry per frame is enough, since releases are 0.3 seconds, or 18 frames, apart.
    if (count > released.size()) released.push_back(f.scene.time.time - start);
    if (maskOff < 0 && !hive.mask->enabled()) maskOff = f.scene.time.time - start;
  }
  ASSERT_EQ(released.size(), 8u);
  for (size_t i = 0; i < released.size(); ++i) EXPECT_NEAR(released[i], 0.3 * i, BeeFixture::kFrame) << i;
  // The mask goes off one interval after the last bee: 2.1 + 0.3 = 2.4.
  EXPECT_NEAR(maskOff, 2.4, BeeFixture::kFrame);
}

TEST(BeeSpawner, StopSpawnAfterOneSecondKeepsTheFourBeesOutAndTheMaskOn) {
  BeeFixture f;
  auto& hive = f.AddHive({0, 0});
  hive.Spawn(8, DogsAcross(f, 1));
  // By now bees have come out at 0, 0.3, 0.6 and 0.9 seconds; the fifth was due at 1.2.
  f.RunFor(1);
  hive.StopSpawn();
  f.RunFor(3);

  EXPECT_EQ(f.BeesOf(hive).size(), 4u);
  EXPECT_EQ(f.game->beeSpawn.size(), 4u);
  EXPECT_TRUE(hive.mask->enabled());
  EXPECT_FALSE(hive.Box->enabled());
}

struct BrokenRunCase {
  const char* name;
  int bees;
  int dogs;
  size_t released;
  const char* logLine;
  friend void PrintTo(const BrokenRunCase& c, std::ostream* out) { *out << c.name; }
};

class BeeSpawnerBrokenContent : public testing::TestWithParam<BrokenRunCase> {};

TEST_P(BeeSpawnerBrokenContent, StopsAtTheFirstBeeItCannotPlaceAndSaysSo) {
  const BrokenRunCase& c = GetParam();
  BeeFixture f;
  test_support::LogCapture log;
  auto& hive = f.AddHive({0, 0});
  hive.Spawn(c.bees, DogsAcross(f, c.dogs));
  // Ten bees would need 2.7 seconds, so after four a low count means that the run stopped, not
  // that it is still going.
  f.RunFor(4);

  EXPECT_EQ(f.BeesOf(hive).size(), c.released);
  EXPECT_TRUE(log.Contains(c.logLine));
  EXPECT_TRUE(hive.mask->enabled());
}

// Without a dog the run ends before bee 0. With ten bees and eight exit points, bees 0 to 7 come
// out and bee 8 is the first without a place.
INSTANTIATE_TEST_SUITE_P(
    Content, BeeSpawnerBrokenContent,
    testing::Values(BrokenRunCase{"NoDog", 8, 0, 0, "hive Hive: no dog to send bees to"},
                    // The hive has eight exit points.
                    BrokenRunCase{"MoreBeesThanExitPoints", 10, 1, 8,
                                  "hive Hive: no bee template, spawn point or exit point for bee 8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace inkwall
