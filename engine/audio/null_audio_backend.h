// The backend of headless runs and tests: it mixes nothing, but keeps the voices a device
// would be playing, so that what would be heard can be read back.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;

  // The voices started and not yet stopped, by id (ids grow with each start).
  const std::map<VoiceId, Voice>& voices() const { return voices_; }

 private:
  Voice* Find(VoiceId voice);

  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
