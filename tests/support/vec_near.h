// Whether two points are equal within a tolerance on each axis, as a gtest assertion that
// prints both when they are not.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/vec.h"

namespace test_support {

inline testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x
                                     << ", " << expected.y << ")";
}

}  // namespace test_support
