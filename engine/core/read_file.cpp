#include "engine/core/read_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

Failure SystemFailure() { return Failure{std::generic_category().message(errno)}; }

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& file) {
  // stdio rather than a stream: ferror tells a failed read apart from the end of the file, and
  // a folder opens but fails its first read with EISDIR.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return SystemFailure();
  std::string bytes;
  char chunk[1 << 14];
  while (const size_t read = std::fread(chunk, 1, sizeof chunk, in.get())) bytes.append(chunk, read);
  if (std::ferror(in.get())) return SystemFailure();
  return bytes;
}

}  // namespace engine
