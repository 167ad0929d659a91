// What makes players audible: a mixer of voices that players start, pause, resume, tune
// and stop. The null backend is installed until the program installs a device backend.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// A voice the backend is playing; 0 names none.
using VoiceId = uint64_t;

// Players keep their own position and decide when a one-shot has ended (in frame time, so
// that the game behaves alike with and without a device); a backend only renders what
// they say. It ignores calls for voices it does not know, and may end a voice on its own.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its beginning. Volumes are in 0..1: players clamp what game code
  // sets before it reaches a backend.
  virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;

  // The backend players use. Install one before any player starts and keep it until the
  // scene is cleared; nullptr puts the null backend back. Use returns the one installed
  // before (nullptr for the null backend).
  static AudioBackend& Current();
  static AudioBackend* Use(AudioBackend* backend);
};

}  // namespace engine
