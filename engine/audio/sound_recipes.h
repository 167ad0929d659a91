// Loads the game's sounds from their recipes: one JSON file a sound under a folder, named
// after the file, so that content can refer to each clip by that name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/sound_cache.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

// Adds a clip to AudioClips for every *.json recipe under `folder` (the format is described
// in content/sounds/README.md). A clip knows its length at once; its samples are made when
// a backend first needs them (headless runs never do), read from the user's cache folder
// when a run before made them, else synthesised and kept there. A file that cannot be read,
// is not a recipe or names a sound another file already names is refused with a
// ContentError naming the file (and the JSON path) and what is wrong; then no clip of the
// folder is added.
void LoadSoundRecipes(const std::filesystem::path& folder);

// The samples of a recipe: from `cache` when it holds them, else synthesised (and kept
// there when there is a cache).
std::vector<int16_t> MakeSoundSamples(const std::string& name, const SoundRecipe& recipe,
                                      const std::string& recipeText, const SoundCache* cache);

}  // namespace engine
