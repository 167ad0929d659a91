/*
 * Checks that an OutsideError puts the source, then a line or JSON path, before the reason, and
 * that absent parts leave no stray separators.
 */
#include "engine/core/outside_error.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OutsideError, MessageNamesTheSourceAndTheLineOrJsonPathBeforeTheReason) {
  struct Case {
    OutsideError::Where where;
    std::string message;
  };
  const Case cases[] = {
      {{.source = "in.txt", .line = 3}, "in.txt:3: bad"},
      {{.source = "a.json", .jsonPath = "/children/0"}, "a.json: /children/0: bad"},
      {{.source = "--stroke"}, "--stroke: bad"},
      {{}, "bad"},
  };
  for (const Case& c : cases) {
    const OutsideError error(c.where, "bad");
    EXPECT_EQ(error.what(), c.message);
    // The parts stay readable on their own, apart from the joined message.
    EXPECT_EQ(error.where().source, c.where.source);
    EXPECT_EQ(error.reason(), "bad");
  }
}

}  // namespace
}  // namespace engine
