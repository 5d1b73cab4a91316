#pragma once

#include "engine/math/ease.h"
#include "engine/math/scalar.h"

namespace engine {

/// Real seconds, which also pass while the world is suspended.
double WidgetTime();

/// A value on its way to another in widget time. It needs no update, and costs nothing unless it is read.
template <class T>
class Glide {
public:
    explicit Glide(T value) : from(value), to(value) {}

    T Value() const {
        const auto elapsed = static_cast<float>(WidgetTime() - start);
        return elapsed >= seconds ? to : Mix(from, to, Evaluate(ease, elapsed / seconds));
    }

    void To(T target, float duration, Ease easing = Ease::Linear) {
        from = Value();
        to = target;
        start = WidgetTime();
        seconds = duration;
        ease = easing;
    }

private:
    T from;
    T to;
    double start = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
};

}  // namespace engine
