// Checks for numbers typed on the command line. CLI11 reads numbers with strtoull/strtold,
// which take "010" as octal, "0x10" as hex and "nan" or "inf" as numbers; these read the
// text first, allow plain decimals only, and say what is wrong in plain words.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace engine {

// A number of seconds above 0 (--seconds).
CLI::Validator PositiveSeconds();
// A moment of the run in seconds, 0 or later (--at).
CLI::Validator MomentInSeconds();
// A moment of the run in seconds, from 0 to `latest`.
CLI::Validator MomentInSeconds(double latest);
// Frames a second of a headless run, from 3 (the game clock cuts longer frames short) to
// 1000 (--frame-rate).
CLI::Validator HeadlessFrameRate();
// A seed from 0 to 4294967295, rewritten without leading zeros so that CLI11 reads it as
// decimal too: a seed quoted in a bug report gives the same run.
CLI::Validator DecimalSeed();
// A whole number from 0 that fits an int, rewritten likewise; `what` names it in messages
// ("level index").
CLI::Validator DecimalIndex(const std::string& what);
// A whole number from `least` to `most`, rewritten likewise; `what` names it in messages
// ("number of seeds").
CLI::Validator DecimalInRange(const std::string& what, int least, int most);

}  // namespace engine
