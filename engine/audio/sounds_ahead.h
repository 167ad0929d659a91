// Makes the samples of clips on a worker thread, one after another, so that the first play
// of each finds its sound made: for a run with an audio device. A clip asked for before
// its turn is made by whoever asks (SampleSource), and the worker moves on. The browser,
// which has no threads, makes nothing ahead: each sound is made when it is first played.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundsAhead {
 public:
  explicit SoundsAhead(std::vector<std::shared_ptr<const AudioClip>> clips);
  // Stops after the clip under way.
  ~SoundsAhead();
  SoundsAhead(const SoundsAhead&) = delete;
  SoundsAhead& operator=(const SoundsAhead&) = delete;

  // Waits until every clip is made.
  void Finish();

 private:
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace engine
