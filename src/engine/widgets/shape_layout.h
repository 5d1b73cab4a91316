#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

/// Screens are authored wide. This gives its rectangle other places on a square screen and on a tall one.
class ShapeLayout final : public Component {
public:
    enum class Shape {
        Wide,    ///< 4:3 or wider.
        Square,  ///< All between the other two.
        Tall,    ///< 9:16 or taller.
    };

    /// What it does not name stays as it is authored.
    struct Placement {
        static void Describe(Type<Placement>& type);

        std::optional<Vec2> anchor;
        std::optional<Vec2> position;
        std::optional<Vec2> size;
        std::optional<float> scale;
    };

    static void Describe(Type<ShapeLayout>& type);

private:
    void OnCreate() override;
    void FollowScreen();
    /// Trades that shape's values for the rectangle's, so that a second call undoes the first.
    void Trade(Shape shape);

    Placement square;
    Placement tall;
    Shape shown = Shape::Wide;  ///< Listed, so that a copy of a live widget knows which values it holds.
};

}  // namespace engine
