// Loads the game's sounds from their recipes: one JSON file a sound under a folder, named
// after the file, so that content can refer to each clip by that name.
#pragma once

#include <filesystem>

namespace engine {

// Adds a clip to AudioClips for every *.json recipe under `folder`; throws
// std::runtime_error naming the file and what is wrong with it.
void LoadSoundRecipes(const std::filesystem::path& folder);

}  // namespace engine
