#pragma once

#include <algorithm>
#include <cmath>

namespace Quorvel {

/// The seconds to wait before loading again, which grow with each failure in a row.
struct IncrementalDelayedTimer {
    float Value() const { return InitialValue * Incremental; }
    float RecommendedValue() const { return std::exp2(std::min<float>(InitialValue, Incremental)); }

    float GetValueAndIncrease() { return Increase(Value()); }
    float GetRecommendedValueAndIncrease() { return Increase(RecommendedValue()); }
    /// After a success. The next wait is 2 seconds, not the 1 of start-up.
    void Reset() { Incremental = 1; }

    int Incremental = 0;
    float InitialValue = 6;

private:
    float Increase(float valueBefore) {
        ++Incremental;
        return valueBefore;
    }
};

}  // namespace Quorvel
