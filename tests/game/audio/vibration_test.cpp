// Every vibration request reaches the trace as a "vibrate" record and the installed vibrator.
#include "game/audio/vibration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/trace.h"
#include "engine/services/vibrator.h"

namespace inkwall {
namespace {

using nlohmann::json;

// The device logs each kind of call as a distinct number: a duration as itself, a pattern as its
// negated length, a cancel as 0. One list thus shows both order and overload.
TEST(Vibration, EachRequestIsOneRecordAndReachesTheVibrator) {
  struct Device : engine::Vibrator {
    std::vector<int64_t> felt;
    void Vibrate(int64_t ms) override { felt.push_back(ms); }
    void Vibrate(const std::vector<int64_t>& pattern, int32_t) override {
      felt.push_back(-static_cast<int64_t>(pattern.size()));
    }
    void Cancel() override { felt.push_back(0); }
  } device;
  engine::Vibrator::Use(&device);
  std::vector<json> records;
  engine::Trace::SetSink([&](std::string_view type, const json& fields) {
    if (type == "vibrate") records.push_back(fields);
  });
  Vibration::Vibrate(100);
  Vibration::Vibrate();
  Vibration::Vibrate({0, 200, 100, 200}, -1);
  Vibration::Cancel();
  // Sink and device refer to locals of this test, so both are uninstalled before it ends.
  engine::Trace::SetSink({});
  engine::Vibrator::Use(nullptr);

  // A request without a duration leaves an empty record, though the device receives
  // kDefaultMilliseconds.
  const std::vector<json> expected = {
      {{"ms", 100}}, json::object(), {{"pattern", {0, 200, 100, 200}}, {"repeat", -1}}, {{"cancel", true}}};
  EXPECT_EQ(records, expected);
  EXPECT_EQ(device.felt, (std::vector<int64_t>{100, Vibration::kDefaultMilliseconds, -4, 0}));
  // This holds even with the device uninstalled.
  EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
}  // namespace inkwall
