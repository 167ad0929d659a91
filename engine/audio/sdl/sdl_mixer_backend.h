// The backend that makes the game audible: each voice a channel of SDL2_mixer playing a
// chunk of the clip's samples, on the default audio device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/result.h"

struct Mix_Chunk;

namespace engine {

// One backend at a time: SDL2_mixer's device and channels are the process's. The device
// mixes 16-bit stereo at AudioClip::kSampleRate; a mono clip sounds on both sides. A clip
// without samples (known only by its length) starts no voice. When every channel is in
// use, the backend allocates more. A voice that has played out ends on its own.
// SDL2_mixer fixes a chunk's loop count when it starts: turning looping off lets the
// current pass finish, but turning it on for a voice started once cannot extend it.
class SdlMixerBackend : public AudioBackend {
 public:
  // The backend on the default audio device; fails with SDL's reason when there is no
  // device or no driver, or when a backend is already open.
  static Result<std::unique_ptr<SdlMixerBackend>> Open();
  // Halts every voice and closes the device; puts the null backend back if this one was
  // installed.
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;

  // True while the voice sounds or is paused; false once stopped or played out.
  bool isPlaying(VoiceId voice) const;
  // The mixer channels allocated, in use or not.
  int channelCount() const { return static_cast<int>(channelVoices_.size()); }

 private:
  struct Voice {
    int channel = -1;
    std::vector<int16_t> pcm;  // the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    uint32_t milliseconds = 0;  // one pass
    // For where in its pass a looping voice is: when it started, and how long it was paused.
    uint64_t startedAt = 0;
    uint64_t pausedAt = 0;
    uint64_t pausedFor = 0;
  };

  SdlMixerBackend();
  Voice* Find(VoiceId voice);
  // Frees the voices whose channel has played out, so that their channels can be reused.
  void ReleaseEnded();
  void Release(std::map<VoiceId, Voice>::iterator voice);
  int FreeChannel();

  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelVoices_;  // by channel: the voice playing there, or 0
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
