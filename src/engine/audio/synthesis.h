#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

inline constexpr int kSampleRate = 32000;

/// The clip's samples, in one channel and before its own `pitch`. The same recipe always gives the same ones.
std::vector<float> Synthesise(const AudioClip& clip);

}  // namespace engine
