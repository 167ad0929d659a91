// Loads the game's sounds from their recipes: one JSON file a sound under a folder, named
// after the file, so that content can refer to each clip by that name.
#pragma once

#include <filesystem>

namespace engine {

// Synthesises a clip into AudioClips for every *.json recipe under `folder` (the format is
// described in content/sounds/README.md). A file that cannot be read, is not a recipe or
// names a sound another file already names is refused with a ContentError naming the file
// (and the JSON path) and what is wrong; then no clip of the folder is added.
void LoadSoundRecipes(const std::filesystem::path& folder);

}  // namespace engine
