/*
 * Asks each clip's source for its samples in turn on one thread, which the destructor joins.
 */
#include "engine/audio/sounds_ahead.h"

namespace engine {

SoundsAhead::SoundsAhead(std::vector<std::shared_ptr<const AudioClip>> clips)
    : worker_([this, clips = std::move(clips)] {
        for (const auto& clip : clips) {
          if (stopping_) return;
          if (clip->source) clip->source->Get();
        }
      }) {}

SoundsAhead::~SoundsAhead() {
  // Set before joining, or the destructor would wait for all the clips left.
  stopping_ = true;
  Finish();
}

void SoundsAhead::Finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine
