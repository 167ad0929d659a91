#include "engine/audio/sound_recipes.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synthesizer.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"

namespace engine {
void LoadSoundRecipes(const std::filesystem::path& folder) {
  // Every file is read and checked before any clip is made, so that a bad one leaves the
  // library as it was.
  std::map<std::string, std::pair<std::string, SoundRecipe>> recipes;  // by clip name: file, recipe
  for (const auto& path : JsonFilesIn(folder)) {
    const std::string file = path.string();
    SoundRecipe recipe = ParseSoundRecipe(ParseContentJson(ReadContentFile(path), file), file);
    const auto [taken, added] = recipes.try_emplace(path.stem().string(), file, std::move(recipe));
    if (!added)
      throw ContentError(
          file, "a sound named \"" + taken->first + "\" is already loaded from " + taken->second.first);
  }
  std::vector<AudioClip> clips;
  for (const auto& [name, recipe] : recipes) clips.push_back(SynthesizeSound(name, recipe.second));
  for (AudioClip& clip : clips) AudioClips::Add(std::move(clip));
}

}  // namespace engine
