/*
 * Gives a rectangle another placement when the screen changes between wide, square and tall. The
 * rectangle itself holds the placement being shown, and the wide one has no field of its own.
 * `Trade` swaps values between the rectangle and a field, so the same call puts a placement on and
 * takes it off again. `shown` must therefore match what the rectangle holds.
 */
#include "engine/widgets/shape_layout.h"

#include "engine/core/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

using Shape = ShapeLayout::Shape;

// Width over height, with some slack for windows that miss 4:3 or 9:16 by a few pixels.
constexpr float kNarrowestWide = 1.32f;
constexpr float kWidestTall = 0.57f;

// 1024 by 768 is 1.333 and so wide, 1080 by 1920 is 0.5625 and so tall, and 1000 by 1000 is
// square. A size of zero counts as wide.
Shape ShapeOf(Vec2 screen) {
    if (screen.x >= screen.y * kNarrowestWide) return Shape::Wide;
    return screen.x <= screen.y * kWidestTall ? Shape::Tall : Shape::Square;
}

}  // namespace

ENGINE_TYPE(ShapeLayout);

void ShapeLayout::Placement::Describe(Type<Placement>& type) {
    type.Field("anchor", &Placement::anchor)
        .Field("position", &Placement::position)
        .Field("size", &Placement::size)
        .Field("scale", &Placement::scale);
}

void ShapeLayout::Describe(Type<ShapeLayout>& type) {
    type.Field("square", &ShapeLayout::square).Field("tall", &ShapeLayout::tall).Field("shown", &ShapeLayout::shown);
}

void ShapeLayout::OnCreate() {
    Device::Current().Resized.Add(this, &ShapeLayout::FollowScreen);
    // The event tells of later changes; this call covers the size at the start.
    FollowScreen();
}

void ShapeLayout::FollowScreen() {
    const Shape shape = ShapeOf(Device::Current().ScreenSize());
    if (shape == shown) return;
    // The old placement goes out before the new one comes in. From tall to square, the first call
    // brings the wide values back and the second swaps them for the square ones; the other way
    // round they would end up in the wrong fields.
    Trade(std::exchange(shown, shape));
    Trade(shape);
}

// Values left unset stay as they are in the wide placement. A change made to the rectangle while a
// shape is shown is stored with that shape, if it has that value.
void ShapeLayout::Trade(Shape shape) {
    if (shape == Shape::Wide) return;
    auto& [anchor, position, size, scale] = shape == Shape::Tall ? tall : square;
    RectTransform& rect = RectOf(*this);
    if (anchor) {
        // Only the lower anchor is kept and both are set to one point, so this suits rectangles
        // whose anchors coincide.
        const Vec2 other = std::exchange(*anchor, rect.AnchorMin());
        rect.SetAnchors(other, other);
    }
    if (position) rect.SetAnchoredPosition(std::exchange(*position, rect.AnchoredPosition()));
    if (size) rect.SetSizeDelta(std::exchange(*size, rect.SizeDelta()));
    // One number stands for the whole scale and is read from x, so the rectangle has to be scaled
    // evenly.
    if (scale) rect.SetLocalScale(std::exchange(*scale, rect.LocalScale().x));
}

}  // namespace engine
