// The command-line options every game on this engine accepts (headless runs, seed, data,
// trace and scripted input); the game adds its own options to the same CLI::App.
#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace engine {

struct EngineOptions {
  bool headless = false;
  double frameRate = 60;  // frames a second without a window; each frame is 1/frameRate s
  double seconds = 0;     // stop after this much game time; 0 runs until the game quits
  uint32_t seed = 1;
  std::string dataDir;            // empty: the game's own default
  std::string tracePath;          // empty: no trace; "-": standard output
  std::string inputPath;          // empty: no scripted input
  std::string renderer = "auto";  // "software", "accelerated", or "auto": the cheaper measured
  bool frameStats = false;        // print how the window's frames went when the run ends
};

// Binds the options to `options`; values already set there show as the defaults in --help.
void AddEngineOptions(CLI::App& app, EngineOptions& options);

}  // namespace engine
