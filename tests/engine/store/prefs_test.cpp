// Prefs forwards to the installed store and refuses to run without one.
#include "engine/store/prefs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/store/memory_store.h"

namespace engine {
namespace {

// Checks a static front over a key-value store by writing through Prefs and looking in the store
// itself. The installed pointer is shared by the process, so a test clears it before its local
// store is destroyed, and the test without a store clears it first to be independent of test
// order.
TEST(Prefs, ForwardsToTheInstalledStore) {
  MemoryStore store;
  Prefs::Use(&store);
  Prefs::SetInt("coins", 3);
  EXPECT_EQ(store.GetInt("coins"), 3);
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_EQ(Prefs::GetInt("missing", 8), 8);
  EXPECT_TRUE(Prefs::HasKey("coins"));
  Prefs::DeleteAll();
  EXPECT_FALSE(store.HasKey("coins"));
  Prefs::Use(nullptr);
}

TEST(Prefs, ThrowsWithoutAStore) {
  Prefs::Use(nullptr);
  EXPECT_THROW(Prefs::GetInt("coins"), std::logic_error);
  EXPECT_THROW(Prefs::SetInt("coins", 1), std::logic_error);
  EXPECT_THROW(Prefs::HasKey("coins"), std::logic_error);
  EXPECT_THROW(Prefs::DeleteAll(), std::logic_error);
}

}  // namespace
}  // namespace engine
