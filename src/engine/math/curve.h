#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A smooth function through authored keys. It is level at a peak or a trough, so it never overshoots one.
struct Curve {
    std::vector<Vec2> keys;  ///< (time, value), by rising time.

    /// Holds the first and last value outside the keys. Without keys it gives `time` back.
    float Evaluate(float time) const;
};

/// A Catmull-Rom curve through points, travelled at an even speed.
class Spline {
public:
    Spline() = default;
    /// `resolution` is the number of straight pieces by which each span's length is measured.
    explicit Spline(std::vector<Vec3> points, int resolution = 10);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// `fraction` of the length, clamped.
    Vec3 At(float fraction) const;

private:
    Vec3 Sample(float span) const;

    std::vector<Vec3> points;
    std::vector<float> distances;  ///< From the start to the end of each piece, after a leading 0.
    int resolution = 10;
};

}  // namespace engine
