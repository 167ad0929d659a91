/*
 * Holds the process-wide backend as a plain pointer that callers swap and nothing here deletes.
 */
#include "engine/audio/audio_backend.h"

#include <utility>

#include "engine/audio/null_audio_backend.h"

namespace engine {
namespace {

NullAudioBackend& nullBackend() {
  static NullAudioBackend backend;
  return backend;
}

AudioBackend* installed = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() { return installed ? *installed : nullBackend(); }

// Passing the returned pointer back later restores the earlier state, null included.
AudioBackend* AudioBackend::Use(AudioBackend* backend) { return std::exchange(installed, backend); }

}  // namespace engine
