// Synthesised sounds kept between runs, one file a sound in the cache folder's sounds/,
// named after the sound and a hash of its recipe and of the synthesiser's version: a
// changed recipe or a changed synthesiser never reads an old file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundCache {
 public:
  // Raised whenever the synthesiser would give other samples for the same recipe.
  static constexpr int kSynthesizerVersion = 1;

  // The cache in `folder` (created when first written).
  explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The cache under the user's cache folder, or nullopt when there is none.
  static std::optional<SoundCache> InCacheFolder();

  // The file of the sound made from `recipe` (its JSON text).
  std::filesystem::path FileOf(std::string_view name, std::string_view recipe) const;
  // The samples kept for it, or nullopt when there are none of exactly `count` samples.
  std::optional<std::vector<int16_t>> Read(std::string_view name, std::string_view recipe,
                                           size_t count) const;
  // Keeps them; a cache that cannot be written stays cold.
  void Write(std::string_view name, std::string_view recipe, const std::vector<int16_t>& samples) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
