/*
 * Keeps a folder of preview files within a size limit by tracking a running byte count. Tidy makes
 * the folder, drops what is not wanted and sets the count from what stays; Put then checks each
 * new file against that count and the disk's free room before writing it. Tidy therefore has to
 * run first, as until then the count is 0 whatever the folder holds. One mutex is held through
 * each call, so the count and the folder change together.
 */
#include "game/progress/preview_shelf.h"

#include <fmt/format.h>

#include <system_error>
#include <vector>

#include "engine/core/write_file.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;

// Kilobytes round up, so 1,500 bytes read "2 kB" and a tiny file never reads as 0; 16,000,000
// bytes read "16.0 MB".
std::string Size(uintmax_t bytes) {
  if (bytes < 1'000'000) return fmt::format("{} kB", (bytes + 999) / 1000);
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1e6);
}

}  // namespace

PreviewShelf::PreviewShelf(Def def) : def_(std::move(def)) {}

// Unwanted entries are gathered first and removed after the walk, since deleting during a
// directory walk leaves it unspecified what the iterator still sees. A subfolder or an empty file
// counts as size 0 and goes too, even when its name is in `current`.
engine::Result<uintmax_t> PreviewShelf::Tidy(const std::set<std::string>& current) {
  std::lock_guard hold(mutex_);
  std::error_code error;
  fs::create_directories(def_.folder, error);
  if (error || !fs::is_directory(def_.folder, error))
    return engine::Failure{fmt::format("cannot make {}: {}", def_.folder.string(),
                                       error ? error.message() : "a file is in the way")};
  std::vector<fs::path> gone;
  held_ = 0;
  for (fs::directory_iterator it(def_.folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code sizeError;
    const uintmax_t size = it->is_regular_file(sizeError) ? it->file_size(sizeError) : 0;
    if (current.contains(name) && size > 0 && !sizeError)
      held_ += size;
    else
      gone.push_back(it->path());
  }
  for (const fs::path& file : gone) fs::remove_all(file, error);
  return held_;
}

// The count is checked before the disk is asked, and it grows only after a successful write, so a
// refused or failed preview uses up no allowance. Filling the folder exactly to mostBytes is
// allowed. With the default keepFree, a 40,000-byte preview needs 32,040,000 bytes available.
engine::Result<size_t> PreviewShelf::Put(const std::string& name, std::string_view bytes) {
  std::lock_guard hold(mutex_);
  if (held_ + bytes.size() > def_.mostBytes)
    return engine::Failure{
        fmt::format("the previews' folder would pass its {} ({} held)", Size(def_.mostBytes), Size(held_))};
  std::error_code error;
  const fs::space_info disk = fs::space(def_.folder, error);
  if (error) return engine::Failure{fmt::format("cannot tell the room on its disk: {}", error.message())};
  if (disk.available < bytes.size() + def_.keepFree)
    return engine::Failure{fmt::format("{} free on the disk, which keeps {} for the game's own data",
                                       Size(disk.available), Size(def_.keepFree))};
  const engine::Result<size_t> written = engine::WriteFile(def_.folder / name, bytes);
  if (!written)
    return engine::Failure{fmt::format("{}: {}", (def_.folder / name).string(), written.reason())};
  held_ += *written;
  return written;
}

}  // namespace inkwall
