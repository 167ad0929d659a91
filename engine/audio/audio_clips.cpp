/*
 * Keeps the clips in one process-wide map that is built on first use, so Add works even during
 * static initialisation.
 */
#include "engine/audio/audio_clips.h"

#include <map>
#include <string>

namespace engine {
namespace {

// The transparent comparison lets Find search by string_view without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& library() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
  return clips;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Add(AudioClip clip) {
  auto shared = std::make_shared<const AudioClip>(std::move(clip));
  // The key comes from the shared clip, since `clip` has been moved from.
  library()[shared->name] = shared;
  return shared;
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) {
  auto found = library().find(name);
  return found == library().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::All() {
  std::vector<std::shared_ptr<const AudioClip>> all;
  for (const auto& [name, clip] : library()) all.push_back(clip);
  return all;
}

}  // namespace engine
