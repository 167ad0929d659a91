/*
 * Tries the folder named by the build marker, then the installed place, and returns the first that
 * is a directory. Places that fail are collected for the error message.
 */
#include "game/boot/content_folder.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/core/read_file.h"

namespace inkwall {
namespace fs = std::filesystem;

engine::Result<fs::path> ContentFolder::Find(const fs::path& program, const fs::path& installed) {
  const fs::path folder = program.parent_path();
  std::vector<std::string> looked;
  std::error_code error;
  const fs::path marker = folder / kBuildMarker;
  if (fs::exists(marker, error)) {
    const auto text = engine::ReadFile(marker);
    // An existing marker that cannot be read is a failure; the installed place is not tried.
    if (!text) return engine::Failure{"cannot read " + marker.string() + ": " + text.reason()};
    // Without a line break the search gives npos, and the whole text is the name.
    const std::string named = text->substr(0, text->find_first_of("\r\n"));
    // A relative name counts from the marker's folder; an absolute one stands as it is.
    const fs::path source = (folder / named).lexically_normal();
    // An empty name would resolve to the program's own folder, which exists, so it is ruled out
    // separately.
    if (!named.empty() && fs::is_directory(source, error)) return source;
    looked.push_back(source.string() + " (named by " + marker.string() + ")");
  }
  // For /opt/bin/game and ../share/inkwall this gives /opt/share/inkwall.
  const fs::path beside = (folder / installed).lexically_normal();
  if (fs::is_directory(beside, error)) return beside;
  looked.push_back(beside.string());
  const std::string where = looked.size() == 1
                                ? looked[0] + " is no folder"
                                : "neither " + looked[0] + " nor " + looked[1] + " is a folder";
  return engine::Failure{"cannot find the game's content: " + where + " (use --content DIR)"};
}

engine::Result<fs::path> ContentFolder::OfThisProgram() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error)
    return engine::Failure{"cannot find the running program: " + error.message() + " (use --content DIR)"};
  return Find(program, INKWALL_CONTENT_FROM_PROGRAM);
}

}  // namespace inkwall
