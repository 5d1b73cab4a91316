/*
 * Maps progress from 0 to 1 onto an easing curve. Only the ease-in form of each family is written
 * out, except for bounce, which is defined by its ease-out; Evaluate splits the ease into family
 * and side and mirrors the ease-in for the rest.
 */
#include "engine/math/ease.h"

#include "engine/math/scalar.h"

namespace engine {

namespace {

// `Ease` lists each family as in, out and in-out, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

constexpr float kOvershoot = 1.70158f;  ///< Takes the back curve 10 % past its end.
constexpr float kElasticPeriod = 0.3f;

float BounceOut(float t) {
    // A parabola with its lowest point at the given centre. The second arc bottoms out at 0.75 and
    // is back at 1 where the third begins.
    const auto arc = [t](float centre, float floor) { return 7.5625f * Square(t - centre / 2.75f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float In(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return Square(t * t);
        case Family::Quint: return Square(t * t) * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact here, whereas Expo's formula would start at 2 to the power of -10.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // Index 7 gives family 2, Cubic, and side 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return In(family, t);
        case Side::Out: return 1 - In(family, 1 - t);
        case Side::InOut: break;
    }
    // The halves meet at 0.5. For Quad, t = 0.25 gives 0.5 squared, halved: 0.125.
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace engine
