/*
 * Breaks a label's text into lines and shrinks it until it fits its rectangle. Paint looks for a
 * fitting size only when the text or the room has changed, then places the block by its alignment.
 * Measuring and fitting share one cached block, so what Block returns holds only until it is
 * called for another width.
 */
#include "engine/widgets/text.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 4;
constexpr float kTolerance = 0.5f;  ///< Units of overflow that rounding may cause in a fitted rectangle.

}  // namespace

ENGINE_TYPE(Text);

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("size", &Text::size)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("drop", &Text::drop);
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    blockWidth.reset();
    fittedSize = 0;
}

Vec2 Text::PreferredSize() const {
    return Block(RectOf(*this).Size().x, size).Size() * size;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    if (text.empty()) return;
    if (fittedSize == 0 || fittedRoom != area.Size()) {
        fittedRoom = area.Size();
        fittedSize = SizeToFit(fittedRoom);
    }

    const TextBlock& fitted = Block(fittedRoom.x, fittedSize);
    // The alignments run in rows of three: Right is 5, so its share of the spare room is 1 across
    // and 0.5 down.
    const Vec2 share = Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f;
    const Vec2 margin = (fittedRoom - fitted.Size() * fittedSize) * share;
    fitted.Paint(painter, {area.min.x + margin.x, area.max.y - margin.y},
                 {fittedSize, GetColor(), outline, outlineColor, drop, share.x});
}

const TextBlock& Text::Block(float width, float emSize) const {
    const float ems = wrap ? width / emSize : kInfinity;
    // Unwrapped text has infinite room, so trying other sizes does not break it again.
    if (std::exchange(blockWidth, ems) != ems) block.Set(text, ems);
    return block;
}

float Text::SizeToFit(Vec2 room) const {
    float emSize = size;
    // From 48 it tries 45.12 next; the last step may land a little under the smallest size.
    for (; emSize > kSmallestSize; emSize *= kShrinkStep) {
        const Vec2 overflow = Block(room.x, emSize).Size() * emSize - room;
        if (std::max(overflow.x, overflow.y) <= kTolerance) break;
    }
    return emSize;
}

}  // namespace engine
