#include "engine/audio/sdl/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap to sound at once
constexpr int kFirstChannels = 16;

bool opened = false;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The clip's samples as the device plays them: stereo frames.
std::vector<int16_t> DevicePcm(const AudioClip& clip) {
  const std::vector<int16_t>& samples = clip.Samples();
  if (clip.channels == kDeviceChannels) return samples;
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size() / clip.channels * kDeviceChannels);
  for (size_t i = 0; i < samples.size(); i += clip.channels)
    pcm.insert(pcm.end(), kDeviceChannels, samples[i]);
  return pcm;
}

}  // namespace

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open() {
  if (opened) return Failure{"an SDL_mixer backend is already open"};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure{SDL_GetError()};
  // No allowed changes: SDL converts to whatever the hardware wants, so chunks can always
  // be handed over in this one format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) !=
      0) {
    Failure failure{Mix_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
  }
  opened = true;
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::SdlMixerBackend() : channelVoices_(Mix_AllocateChannels(kFirstChannels), 0) {}

SdlMixerBackend::~SdlMixerBackend() {
  if (&AudioBackend::Current() == this) AudioBackend::Use(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Mix_FreeChunk(voice.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  opened = false;
}

VoiceId SdlMixerBackend::Start(const AudioClip& clip, float volume, bool loop) {
  if (!clip.hasSound() || clip.channels < 1) return 0;
  ReleaseEnded();
  Voice voice;
  voice.channel = FreeChannel();
  voice.pcm = DevicePcm(clip);
  voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.pcm.data()),
                                  static_cast<Uint32>(voice.pcm.size() * sizeof(int16_t)));
  if (!voice.chunk) return 0;
  voice.loop = loop;
  voice.milliseconds = static_cast<uint32_t>(std::lround(clip.length * 1000));
  voice.startedAt = SDL_GetTicks64();
  Mix_Volume(voice.channel, MixerVolume(volume));
  if (Mix_PlayChannel(voice.channel, voice.chunk, loop ? -1 : 0) < 0) {
    Mix_FreeChunk(voice.chunk);
    return 0;
  }
  // The chunk points into the vector's buffer, which moving the voice leaves in place.
  voices_.emplace(++lastVoice_, std::move(voice));
  channelVoices_[voices_.at(lastVoice_).channel] = lastVoice_;
  return lastVoice_;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  auto found = voices_.find(voice);
  if (found != voices_.end()) Release(found);
}

void SdlMixerBackend::Pause(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice || voice->pausedAt) return;
  voice->pausedAt = SDL_GetTicks64();
  Mix_Pause(voice->channel);
}

void SdlMixerBackend::Resume(VoiceId id) {
  Voice* voice = Find(id);
  if (!voice || !voice->pausedAt) return;
  voice->pausedFor += SDL_GetTicks64() - voice->pausedAt;
  voice->pausedAt = 0;
  Mix_Resume(voice->channel);
}

void SdlMixerBackend::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) Mix_Volume(voice->channel, MixerVolume(volume));
}

void SdlMixerBackend::SetLoop(VoiceId id, bool loop) {
  Voice* voice = Find(id);
  if (!voice || !voice->loop) return;
  if (loop) {
    Mix_ExpireChannel(voice->channel, 0);  // no end after all
    return;
  }
  // The mixer keeps looping the chunk; ending the channel when the pass it is in is over
  // sounds the same. Time paused does not count, as the mixer moves expiries on resume.
  const uint64_t now = voice->pausedAt ? voice->pausedAt : SDL_GetTicks64();
  const uint64_t played = now - voice->startedAt - voice->pausedFor;
  const uint32_t pass = std::max<uint32_t>(voice->milliseconds, 1);
  Mix_ExpireChannel(voice->channel, static_cast<int>(pass - played % pass));
}

bool SdlMixerBackend::isPlaying(VoiceId voice) const {
  auto found = voices_.find(voice);
  return found != voices_.end() && Mix_Playing(found->second.channel);
}

SdlMixerBackend::Voice* SdlMixerBackend::Find(VoiceId voice) {
  auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

void SdlMixerBackend::ReleaseEnded() {
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    auto next = std::next(voice);
    if (!Mix_Playing(voice->second.channel)) Release(voice);
    voice = next;
  }
}

void SdlMixerBackend::Release(std::map<VoiceId, Voice>::iterator voice) {
  // Halting waits for the mixer to leave the channel, so the chunk is no longer read.
  Mix_HaltChannel(voice->second.channel);
  Mix_FreeChunk(voice->second.chunk);
  channelVoices_[voice->second.channel] = 0;
  voices_.erase(voice);
}

int SdlMixerBackend::FreeChannel() {
  const auto free = std::find(channelVoices_.begin(), channelVoices_.end(), 0);
  if (free != channelVoices_.end()) return static_cast<int>(free - channelVoices_.begin());
  const int channel = channelCount();
  channelVoices_.resize(Mix_AllocateChannels(channel * 2), 0);
  return channel;
}

}  // namespace engine
