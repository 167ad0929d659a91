// A component that plays one clip at a time: from the beginning, paused and resumed, once
// or looping, at a volume. Each start is a "sound" record in the trace.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// The position runs in the scene's unscaled frame time: a game paused by a time scale of
// 0 (a full-screen advert) does not freeze its sound. A clip started during a frame counts
// from the next one. A one-shot stops playing once its length has passed; a looping clip
// wraps. Volume and looping changes reach the backend at the end of the frame.
class AudioPlayer : public Component {
 public:
  ~AudioPlayer() override;

  std::shared_ptr<const AudioClip> clip;  // nullptr: Play plays nothing
  float volume = 1;                       // 0..1
  bool loop = false;
  // What the trace calls the player's sound; the engine does not read it.
  std::string channel = "effect";

  // Plays the clip from its beginning, also when it was playing or paused. Refused, with
  // a log line, while the player is disabled or its object inactive.
  void Play();
  // Stops and rewinds.
  void Stop();
  // Holds the position; UnPause goes on from there.
  void Pause();
  void UnPause();

  // False while paused or stopped. Hides Component::time(): a player's time is where it is
  // in its clip, in seconds.
  bool isPlaying() const { return state_ == State::Playing; }
  float time() const { return position_; }

  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  void ReleaseVoice();

  State state_ = State::Stopped;
  // The clip being played: `clip` may change meanwhile, for the next Play.
  std::shared_ptr<const AudioClip> playing_;
  float position_ = 0;
  // The frame whose time the position already holds: the one it started or resumed in.
  int64_t countedFrame_ = -1;
  VoiceId voice_ = 0;
  float sentVolume_ = 1;
  bool sentLoop_ = false;
};

}  // namespace engine
