#pragma once

#include <cmath>

namespace engine {

/// What a frequency is multiplied by to go up that far.
inline float PitchRatio(float semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace engine
