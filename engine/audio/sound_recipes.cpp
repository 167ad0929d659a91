#include "engine/audio/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synthesizer.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"

namespace engine {
namespace {

struct Loaded {
  std::string file;
  SoundRecipe recipe;
  std::string text;  // the recipe as JSON, which keys its cache file
};

// The number of frames SynthesizeSound makes for the recipe.
size_t FramesOf(const SoundRecipe& recipe) {
  return static_cast<size_t>(std::max(1ll, std::llround(recipe.length() * AudioClip::kSampleRate)));
}

}  // namespace

std::vector<int16_t> MakeSoundSamples(const std::string& name, const SoundRecipe& recipe,
                                      const std::string& recipeText, const SoundCache* cache) {
  const size_t count = FramesOf(recipe) * (recipe.stereo ? 2 : 1);
  if (cache)
    if (auto kept = cache->Read(name, recipeText, count)) return std::move(*kept);
  std::vector<int16_t> samples = SynthesizeSound(name, recipe).samples;
  if (cache) cache->Write(name, recipeText, samples);
  return samples;
}

void LoadSoundRecipes(const std::filesystem::path& folder) {
  // Every file is read and checked before any clip is made, so that a bad one leaves the
  // library as it was.
  std::map<std::string, Loaded> recipes;  // by clip name
  for (const auto& path : JsonFilesIn(folder)) {
    const std::string file = path.string();
    const nlohmann::json json = ParseContentJson(ReadContentFile(path), file);
    SoundRecipe recipe = ParseSoundRecipe(json, file);
    const auto [taken, added] =
        recipes.try_emplace(path.stem().string(), Loaded{file, std::move(recipe), json.dump()});
    if (!added)
      throw ContentError(
          file, "a sound named \"" + taken->first + "\" is already loaded from " + taken->second.file);
  }
  for (auto& [name, loaded] : recipes) {
    const int channels = loaded.recipe.stereo ? 2 : 1;
    // The length is the one the samples will have, so that players time the clip alike
    // whether or not its samples are ever made.
    AudioClip clip{name, static_cast<float>(FramesOf(loaded.recipe)) / AudioClip::kSampleRate, channels};
    clip.source = std::make_shared<SampleSource>(
        // The name is copied by name: clang 14 cannot capture a structured binding.
        [name = name, recipe = std::move(loaded.recipe), text = std::move(loaded.text)] {
          // The cache folder is looked for only when a sound is first wanted.
          const std::optional<SoundCache> cache = SoundCache::InCacheFolder();
          return MakeSoundSamples(name, recipe, text, cache ? &*cache : nullptr);
        });
    AudioClips::Add(std::move(clip));
  }
}

}  // namespace engine
