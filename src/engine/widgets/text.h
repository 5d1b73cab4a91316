#pragma once

#include <fmt/core.h>

#include <array>

#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_block.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A label of rich text. It shrinks as far as it must to stay inside its rectangle.
class Text final : public Graphic, public Measurable {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    /// Costs next to nothing when it is the same text.
    void SetText(std::string_view value);
    /// `SetFormatted("{}/{}", rounds, total)`: for short texts that are set every frame, since it allocates nothing.
    template <class... Args>
    void SetFormatted(fmt::format_string<Args...> pattern, Args&&... args) {
        std::array<char, 256> buffer;
        const auto end = fmt::format_to_n(buffer.data(), buffer.size(), pattern, std::forward<Args>(args)...).out;
        SetText({buffer.data(), end});
    }

    Vec2 PreferredSize() const override;
    void Paint(Painter& painter, const Rect& area) const override;

private:
    /// The text set for a rectangle of that width, at that size.
    const TextBlock& Block(float width, float emSize) const;
    float SizeToFit(Vec2 room) const;

    std::string text;
    float size = 48;  ///< Canvas units to the em.
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    float outline = 0;  ///< In ems.
    Color outlineColor = kBlack;
    float drop = 0;  ///< In ems.

    mutable TextBlock block;
    mutable std::optional<float> blockWidth;  ///< The ems that `block` was broken at; none when it is out of date.
    mutable Vec2 fittedRoom;
    mutable float fittedSize = 0;
};

}  // namespace engine
