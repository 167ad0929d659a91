/*
 * Stands in with no thread: the clips are ignored and Finish returns at once.
 */
#include "engine/audio/sounds_ahead.h"

namespace engine {

SoundsAhead::SoundsAhead(std::vector<std::shared_ptr<const AudioClip>>) {}

SoundsAhead::~SoundsAhead() = default;

void SoundsAhead::Finish() {}

}  // namespace engine
