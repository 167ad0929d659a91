// The library of clips by name, through which content and code reach the sounds the game
// has: a clip is added once (by the loader, or by code) and shared by every player.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClips {
 public:
  // Adds the clip under its name, replacing one of the same name; players that hold the
  // replaced clip keep playing it.
  static std::shared_ptr<const AudioClip> Add(AudioClip clip);
  // The clip of that name, or nullptr when none was added.
  static std::shared_ptr<const AudioClip> Find(std::string_view name);
  // Every clip, by name.
  static std::vector<std::shared_ptr<const AudioClip>> All();
};

}  // namespace engine
