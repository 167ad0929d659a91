// Where the game keeps what it can make again but would rather not (measurements, sounds):
// $XDG_CACHE_HOME/inkwall, else ~/.cache/inkwall. Losing it costs time, never data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CacheFolder {
 public:
  // The folder, created when missing; nullopt when there is none to be had (no HOME, a
  // file in the way, no permission): callers then work without a cache.
  static std::optional<std::filesystem::path> Resolve();

  // The contents of a cached file, or nullopt when it is not there or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Writes a file through a temporary one renamed over it, so that a reader never sees half
  // of it; false when it cannot be written (the cache then just stays cold).
  static bool Write(const std::filesystem::path& file, std::string_view contents);
};

}  // namespace engine
