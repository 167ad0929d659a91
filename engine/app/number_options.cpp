/*
 * Builds CLI11 validators that judge the typed text before CLI11 converts it. Each parses the text
 * with ParseDecimal, checks the range, then returns an empty string to accept or a message to
 * refuse. The checks for seconds and frame rates leave accepted text as typed, while those for
 * seeds, indexes and ranges write the parsed value back, so that CLI11 converts the rewritten
 * digits.
 */
#include "engine/app/number_options.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/parse_decimal.h"
#include "engine/core/printable.h"

namespace engine {
namespace {

// Below 3 frames a second the game clock cuts every frame to 1/3 s; above 1000 a frame is
// shorter than any display's.
constexpr int kLowestFrameRate = 3, kHighestFrameRate = 1000;

std::string Shown(const std::string& text) { return "'" + Printable(text) + "'"; }

// A plain number of seconds, above 0 or from 0, and up to `most`; `tooSmall` leads the
// message for one below.
CLI::Validator Seconds(bool fromZero, std::string tooSmall, std::string description,
                       double most = std::numeric_limits<double>::infinity()) {
  // The lambda copies the flag, message and bound, because the validator is called after this
  // function has returned.
  return CLI::Validator(
      [fromZero, tooSmall, most](std::string& text) -> std::string {
        const std::optional<double> value = ParseDecimal<double>(text);
        if (!value) return Shown(text) + " is not a number of seconds";
        // Zero is the one value that fromZero decides: "0" passes as a moment and is refused where
        // seconds must be positive, while "-1" fails both.
        if (*value < 0 || (*value == 0 && !fromZero)) return tooSmall + Shown(text);
        // With the default infinite bound this test refuses nothing.
        if (*value > most) return fmt::format("seconds are at most {:g}, got {}", most, Shown(text));
        return {};
      },
      std::move(description));
}

}  // namespace

CLI::Validator PositiveSeconds() {
  return Seconds(false, "seconds must be greater than 0, got ", "SECONDS > 0");
}

CLI::Validator MomentInSeconds() {
  return Seconds(true, "seconds count from the start of the run, at 0; got ", "SECONDS >= 0");
}

CLI::Validator MomentInSeconds(double latest) {
  return Seconds(true, "seconds count from the start of the run, at 0; got ", fmt::format("0..{:g}", latest),
                 latest);
}

CLI::Validator HeadlessFrameRate() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<double> value = ParseDecimal<double>(text);
        if (!value) return Shown(text) + " is not a number of frames a second";
        // Both bounds are allowed, and so are fractions between them: 59.94 passes, 2.5 and 1000.5
        // do not.
        if (*value < kLowestFrameRate || *value > kHighestFrameRate)
          return fmt::format("frames a second are {} to {}, got {}", kLowestFrameRate, kHighestFrameRate,
                             Shown(text));
        return {};
      },
      fmt::format("HZ {}..{}", kLowestFrameRate, kHighestFrameRate));
}

CLI::Validator DecimalSeed() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<uint32_t> value = ParseDecimal<uint32_t>(text);
        if (!value) {
          return Shown(text) + " is not a seed (a whole number from 0 to " +
                 std::to_string(std::numeric_limits<uint32_t>::max()) + ")";
        }
        // CLI11 would take "010" as octal, which is 8; rewritten as "10" it stays ten.
        text = std::to_string(*value);
        return {};
      },
      "0.." + std::to_string(std::numeric_limits<uint32_t>::max()));
}

CLI::Validator DecimalIndex(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        const std::optional<long long> value = ParseDecimal<long long>(text);
        if (!value) return fmt::format("{} is not a {} (a whole number, 0 or more)", Shown(text), what);
        if (*value < 0) return fmt::format("a {} is 0 or more, got {}", what, Shown(text));
        // Parsing into long long lets 3000000000 get this far and be refused for its size, not as
        // something that is no number.
        if (*value > std::numeric_limits<int>::max())
          return fmt::format("{} is past any {} (at most {})", Shown(text), what,
                             std::numeric_limits<int>::max());
        text = std::to_string(*value);
        return {};
      },
      "N >= 0");
}

CLI::Validator DecimalInRange(const std::string& what, int least, int most) {
  return CLI::Validator(
      [what, least, most](std::string& text) -> std::string {
        const std::optional<long long> value = ParseDecimal<long long>(text);
        if (!value)
          return fmt::format("{} is not a {} (a whole number from {} to {})", Shown(text), what, least, most);
        // Both ends pass: from 1 to 8, "8" is kept and "9" refused. Comparing as long long keeps a
        // value past int from wrapping into the range.
        if (*value < least || *value > most)
          return fmt::format("a {} is from {} to {}, got {}", what, least, most, Shown(text));
        text = std::to_string(*value);
        return {};
      },
      fmt::format("{}..{}", least, most));
}

}  // namespace engine
