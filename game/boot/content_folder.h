// Where the game's content is when the command line does not say: the source tree's content
// for a program run from its build folder, else share/inkwall beside an installed program.
#pragma once

#include <filesystem>

#include "engine/core/result.h"

namespace inkwall {

struct ContentFolder {
  // The build writes this one-line file beside the program it builds, naming the source
  // tree's content; an installed program has none beside it.
  static constexpr const char* kBuildMarker = "inkwall-content.txt";

  // For the program at `program` (an absolute path): the folder the marker beside it names,
  // else `installed` taken from the program's own folder. Fails naming every place it looked.
  static engine::Result<std::filesystem::path> Find(const std::filesystem::path& program,
                                                    const std::filesystem::path& installed);
  // The same for the running program, with the installed place this build was made for.
  static engine::Result<std::filesystem::path> OfThisProgram();
};

}  // namespace inkwall
