#pragma once

#include <vector>

#include "engine/audio/voice.h"
#include "engine/core/random.h"

namespace engine {

/// One note of a voice, from its start to its silence, before the voice's gain.
std::vector<float> SynthesiseNote(const Voice& voice, const Voice::Note& note, float stepSeconds,
                                  RandomGenerator& noise);

}  // namespace engine
