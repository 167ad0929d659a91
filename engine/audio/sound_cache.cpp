/*
 * Stores samples as raw 16-bit files named by a hash of the recipe and the synthesizer version, so
 * that changing either leads to a new file rather than stale sound. Read and Write both take their
 * path from FileOf.
 */
#include "engine/audio/sound_cache.h"

#include <fmt/format.h>

#include <cstring>
#include <system_error>

#include "engine/core/cache_folder.h"

namespace engine {
namespace {

// FNV-1a, 64 bits: the same text gives the same name on every run and every machine.
uint64_t Hash(std::string_view text, uint64_t hash = 0xcbf29ce484222325ull) {
  // Unsigned, because a sign-extended byte above 127 would change the hash's upper bits.
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

}  // namespace

std::optional<SoundCache> SoundCache::InCacheFolder() {
  const auto folder = CacheFolder::Resolve();
  if (!folder) return std::nullopt;
  return SoundCache(*folder / "sounds");
}

std::filesystem::path SoundCache::FileOf(std::string_view name, std::string_view recipe) const {
  // The version line's hash seeds the recipe's, which equals hashing both texts joined.
  const uint64_t key = Hash(recipe, Hash(fmt::format("synthesizer {}\n", kSynthesizerVersion)));
  return folder_ / fmt::format("{}-{:016x}.pcm", name, key);
}

std::optional<std::vector<int16_t>> SoundCache::Read(std::string_view name, std::string_view recipe,
                                                     size_t count) const {
  const auto bytes = CacheFolder::Read(FileOf(name, recipe));
  // 100 samples need exactly 200 bytes; a file of another size counts as missing.
  if (!bytes || bytes->size() != count * sizeof(int16_t)) return std::nullopt;
  std::vector<int16_t> samples(count);
  std::memcpy(samples.data(), bytes->data(), bytes->size());
  return samples;
}

void SoundCache::Write(std::string_view name, std::string_view recipe,
                       const std::vector<int16_t>& samples) const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // Without a folder the samples just go uncached.
  if (error) return;
  CacheFolder::Write(FileOf(name, recipe), std::string_view(reinterpret_cast<const char*>(samples.data()),
                                                            samples.size() * sizeof(int16_t)));
}

}  // namespace engine
