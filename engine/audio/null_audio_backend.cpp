/*
 * Records each voice's settings in a map instead of playing it. Start adds an entry, Stop erases
 * it, and the other calls change it through Find, so an unknown or stopped id has no effect.
 */
#include "engine/audio/null_audio_backend.h"

namespace engine {

VoiceId NullAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
  // Incremented before use, so the first id is 1 and 0 stays free to mean no voice.
  voices_[++lastVoice_] = Voice{clip.name, volume, loop, false};
  return lastVoice_;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::Pause(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
  auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
