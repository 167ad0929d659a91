#include "engine/audio/sound_recipes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synthesizer.h"

namespace engine {

void LoadSoundRecipes(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error("no sound folder " + folder.string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().string();
    std::ifstream in(entry.path());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(file + ": not a JSON object");
    AudioClips::Add(SynthesizeSound(entry.path().stem().string(), ParseSoundRecipe(json, file)));
  }
}

}  // namespace engine
