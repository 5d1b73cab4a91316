#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {

/// While enabled, draws a line around the models at and below its object.
class Outline final : public Component {
public:
    static void Describe(Type<Outline>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// In thousandths of the screen's shorter side, close up; it thins with distance.
    float Width() const { return width; }

private:
    void OnEnable() override;

    Color color;
    float width = 5;
};

}  // namespace engine
