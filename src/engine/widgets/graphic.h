#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/glide.h"

namespace engine {

class Painter;

/// Something drawn in its object's rectangle, while it is enabled and under a canvas.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Multiplies its colour: a button's state shows this way, and leaves the colour itself to others.
    Color Tint() const { return tint.Value(); }
    /// Whatever the time scale.
    void CrossFadeTint(Color to, float seconds) { tint.To(to, seconds); }

    /// It keeps fingers from what is behind it, even while it is transparent.
    bool Blocks() const { return blocks; }

    /// In its own space. The painter applies the tint and the groups' alpha.
    virtual void Paint(Painter& painter, const Rect& area) const = 0;

private:
    Color color;
    bool blocks = false;
    Glide<Color> tint{kWhite};
};

}  // namespace engine
