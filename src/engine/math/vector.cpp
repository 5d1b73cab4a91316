#include "engine/math/vector.h"

#include "engine/math/rotation.h"

namespace engine {

float Angle(Vec3 a, Vec3 b) {
    // Adding zero turns a negative zero, which would read as opposite, into a plain one.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 direction = Normalized(from);
    if (direction == Vec3() || Normalized(to) == Vec3()) return Lerp(from, to, t);
    return Slerp(Quat{}, FromToRotation(from, to), t) * direction * Lerp(Length(from), Length(to), t);
}

}  // namespace engine
