// Turns a sound recipe into a clip's samples: each layer's wave is rendered under its
// envelope and mixed, at AudioClip::kSampleRate, into 16-bit mono or stereo PCM.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

// The same recipe always gives the same samples (noise comes from a fixed seed). A mix
// louder than full scale is clipped there.
AudioClip SynthesizeSound(std::string name, const SoundRecipe& recipe);

}  // namespace engine
