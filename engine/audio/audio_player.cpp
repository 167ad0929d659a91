/*
 * Turns a player's calls into a backend voice while counting the position itself from frame time.
 * Play starts the voice, Update moves the position and ends a one-shot, LateUpdate passes on
 * changed settings, and stopping goes through ReleaseVoice.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

float Audible(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioPlayer::~AudioPlayer() { ReleaseVoice(); }

void AudioPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioPlayer on '" + object().name + "': cannot play while disabled or inactive");
    return;
  }
  // Comes before the clip check, so Play without a clip still ends and rewinds the old sound.
  Stop();
  if (!clip) return;
  state_ = State::Playing;
  playing_ = clip;
  countedFrame_ = scene().time.frameCount;
  sentVolume_ = volume;
  sentLoop_ = loop;
  voice_ = AudioBackend::Current().Start(*clip, Audible(volume), loop);
  Trace::Emit("sound", {{"name", clip->name}, {"channel", channel}});
}

void AudioPlayer::Stop() {
  ReleaseVoice();
  state_ = State::Stopped;
  playing_.reset();
  position_ = 0;
}

void AudioPlayer::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  AudioBackend::Current().Pause(voice_);
}

void AudioPlayer::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  countedFrame_ = scene().time.frameCount;
  AudioBackend::Current().Resume(voice_);
}

void AudioPlayer::Update() {
  const Time& frame = scene().time;
  // A clip started in frame 10 has that frame marked as counted, so its position first moves in
  // frame 11.
  if (state_ != State::Playing || countedFrame_ == frame.frameCount) return;
  countedFrame_ = frame.frameCount;
  position_ += frame.unscaledDeltaTime;
  const float length = playing_->length;
  if (position_ < length) return;
  // A looping position of 2.5 in a 2-second clip wraps to 0.5. Zero length is kept from fmod,
  // which would give NaN.
  if (!loop)
    Stop();
  else if (length > 0)
    position_ = std::fmod(position_, length);
  else
    position_ = 0;
}

void AudioPlayer::LateUpdate() {
  // A backend may return 0 for a clip without sound; Update still keeps its time.
  if (!voice_) return;
  if (volume != sentVolume_) AudioBackend::Current().SetVolume(voice_, Audible(volume));
  if (loop != sentLoop_) AudioBackend::Current().SetLoop(voice_, loop);
  sentVolume_ = volume;
  sentLoop_ = loop;
}

void AudioPlayer::OnDisable() { Stop(); }

void AudioPlayer::ReleaseVoice() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  // Zeroed so that a second release does nothing.
  voice_ = 0;
}

}  // namespace engine
