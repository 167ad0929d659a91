#include "engine/audio/sounds_ahead.h"

namespace engine {

SoundsAhead::SoundsAhead(std::vector<std::shared_ptr<const AudioClip>> clips)
    : worker_([clips = std::move(clips)](std::stop_token stop) {
        for (const auto& clip : clips) {
          if (stop.stop_requested()) return;
          if (clip->source) clip->source->Get();
        }
      }) {}

void SoundsAhead::Finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine
