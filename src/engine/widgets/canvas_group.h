#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Fades the widgets at and below its object together.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Otherwise fingers go through it. Its alpha has no say in this.
    bool IsTouchable() const { return touchable; }

private:
    float alpha = 1;
    bool touchable = true;
};

}  // namespace engine
