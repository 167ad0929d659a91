// Vibration without a vibrator: every request reaches the trace as a "vibrate" record.
#include "game/audio/vibration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/trace.h"

namespace inkwall {
namespace {

using nlohmann::json;

TEST(Vibration, EachRequestIsOneRecord) {
  std::vector<json> records;
  engine::Trace::SetSink([&](std::string_view type, const json& fields) {
    if (type == "vibrate") records.push_back(fields);
  });
  Vibration::Vibrate(100);
  Vibration::Vibrate();
  Vibration::Vibrate({0, 200, 100, 200}, -1);
  Vibration::Cancel();
  engine::Trace::SetSink({});

  const std::vector<json> expected = {
      {{"ms", 100}}, json::object(), {{"pattern", {0, 200, 100, 200}}, {"repeat", -1}}, {{"cancel", true}}};
  EXPECT_EQ(records, expected);
  EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
}  // namespace inkwall
