#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Painter;

struct TextStyle {
    float size = 48;  ///< Of an em, in the painter's units.
    Color color;
    float outline = 0;  ///< In ems.
    Color outlineColor = kBlack;
    float drop = 0;   ///< How many ems further the outline reaches below, as a shadow.
    float align = 0;  ///< Of lines among each other: 0 left, 0.5 centred, 1 right.
};

/// Rich text set in lines, measured in ems. `<color=red>` or `<color=#rrggbb>` holds up to `</color>`; anything else in
/// angle brackets is text. Setting it again reuses its memory.
class TextBlock {
public:
    /// Lines break at "\n", and between words where they would be wider than `width`.
    void Set(std::string_view richText, float width = kInfinity);
    Vec2 Size() const { return size; }
    void Paint(Painter& painter, Vec2 topLeft, const TextStyle& style) const;

    /// Centred and outlined, one unit to the em, as text is that stands in the scene at `pose`.
    void PaintInWorld(Painter& painter, const Mat4& pose, Color color, Color outlineColor) const;

    static std::string WithoutTags(std::string_view richText);

private:
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        float x = 0;
        int line = 0;
    };

    void BreakLines(float width);

    std::vector<Letter> letters;
    std::vector<float> lineWidths;
    Vec2 size;
};

}  // namespace engine
