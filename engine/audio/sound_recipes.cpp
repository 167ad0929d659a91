#include "engine/audio/sound_recipes.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clips.h"

namespace engine {

void LoadSoundRecipes(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error("no sound folder " + folder.string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().string();
    std::ifstream in(entry.path());
    const auto recipe = nlohmann::json::parse(in, nullptr, false);
    if (recipe.is_discarded() || !recipe.is_object()) throw std::runtime_error(file + ": not a JSON object");
    const auto seconds = recipe.find("seconds");
    if (seconds == recipe.end() || !seconds->is_number() || !std::isfinite(seconds->get<double>()) ||
        seconds->get<double>() <= 0)
      throw std::runtime_error(file + ": /seconds: expected a positive number of seconds");
    AudioClips::Add({entry.path().stem().string(), seconds->get<float>()});
  }
}

}  // namespace engine
