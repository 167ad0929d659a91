/*
 * Picks a free name stamped with the time, then renames the companions and last the file itself.
 * The name is chosen once for the whole move, so the file and its companions still match
 * afterwards. Existence is tested on the entry itself, so a link whose target is gone still counts
 * as present.
 */
#include "engine/store/damaged_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <string>
#include <system_error>

#include "engine/store/store_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-journal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

// A name is free only if its companions' names are too, since an earlier call may have moved
// companions without their file.
bool TakenWithCompanions(const fs::path& candidate) {
  if (fs::exists(fs::symlink_status(candidate))) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(fs::symlink_status(WithSuffix(candidate, suffix)))) return true;
  }
  return false;
}

fs::path FreeName(const fs::path& file, std::chrono::system_clock::time_point now) {
  const std::string base = fmt::format("{}.damaged-{:%Y%m%dT%H%M%SZ}", file.string(),
                                       fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
  fs::path candidate(base);
  // A second file set aside within the same second gets "-2", the next "-3".
  for (int number = 2; TakenWithCompanions(candidate); ++number) {
    candidate = fmt::format("{}-{}", base, number);
  }
  return candidate;
}

// Throwing stops the move where it stands: companions already renamed keep their new names.
void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) {
    throw StoreError(from.string(), fmt::format("cannot move the damaged file aside to {}: {}", to.string(),
                                                error.message()));
  }
}

}  // namespace

fs::path MoveAsideDamagedFile(const fs::path& file, std::chrono::system_clock::time_point now) {
  const fs::path kept = FreeName(file, now);
  // Companions first: a -wal left behind without its database would be replayed into the
  // fresh store that takes the old name.
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (fs::exists(fs::symlink_status(companion))) Rename(companion, WithSuffix(kept, suffix));
  }
  // Companions found without their file go aside alone.
  if (fs::exists(fs::symlink_status(file))) Rename(file, kept);
  return kept;
}

}  // namespace engine
