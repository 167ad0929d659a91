#include "engine/audio/sound_recipes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synthesizer.h"
#include "engine/content/content_error.h"

namespace engine {
namespace {

// Every *.json under `folder`, sorted, so that the same folder always loads, and fails,
// the same way.
std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw ContentError(folder.string() + ": no such folder");
  std::vector<std::filesystem::path> files;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  if (error) throw ContentError(folder.string() + ": cannot be listed (" + error.message() + ")");
  std::sort(files.begin(), files.end());
  return files;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw ContentError(file.string() + ": cannot be read");
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, ...";
    // authors need the place and the reason, not the library's prefix.
    std::string_view what = error.what();
    constexpr std::string_view kPrefix = "parse error ";
    if (const size_t at = what.find(kPrefix); at != std::string_view::npos)
      what.remove_prefix(at + kPrefix.size());
    throw ContentError(file.string() + ": malformed JSON " + std::string(what));
  }
}

}  // namespace

void LoadSoundRecipes(const std::filesystem::path& folder) {
  // Every file is read and checked before any clip is made, so that a bad one leaves the
  // library as it was.
  std::map<std::string, std::pair<std::string, SoundRecipe>> recipes;  // by clip name: file, recipe
  for (const auto& path : RecipeFiles(folder)) {
    const std::string file = path.string();
    SoundRecipe recipe = ParseSoundRecipe(ReadJson(path), file);
    const auto [taken, added] = recipes.try_emplace(path.stem().string(), file, std::move(recipe));
    if (!added)
      throw ContentError(file + ": a sound named \"" + taken->first + "\" is already loaded from " +
                         taken->second.first);
  }
  std::vector<AudioClip> clips;
  for (const auto& [name, recipe] : recipes) clips.push_back(SynthesizeSound(name, recipe.second));
  for (AudioClip& clip : clips) AudioClips::Add(std::move(clip));
}

}  // namespace engine
