/*
 * Keeps a screen canvas fitted to the device, and enters outermost canvases into the widget tree
 * while they are enabled. Creation subscribes the fitting to resizes and to the layout phase. The
 * free functions below convert between pixels and canvas units by the same scale.
 */
#include "engine/widgets/canvas.h"

#include "engine/core/device.h"
#include "engine/core/frame.h"
#include "engine/scene/describe.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/widget_drawing.h"
#include "engine/widgets/widget_tree.h"

namespace engine {

ENGINE_TYPE(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("inWorld", &Canvas::inWorld)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("whileSuspended", &Canvas::whileSuspended);
}

Canvas* Canvas::RootOf(const Component& component) {
    Canvas* outermost = nullptr;
    // The walk goes on past the first canvas that it meets, because a nested one must yield to the
    // one above it.
    for (const Transform* at = &component.GetTransform(); at; at = at->Parent()) {
        if (Canvas* canvas = at->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void Canvas::OnCreate() {
    StartDrawingWidgets();
    if (!CoversScreen()) return;
    Static<PointerRouter>();
    Device::Current().Resized.Add(this, &Canvas::FitScreen);
    During(Phase::Layout).Add(this, &Canvas::StayOnScreen);
    FitScreen();
}

void Canvas::OnEnable() {
    if (RootOf(*this) == this) WidgetTree::Current().Add(*this);
    if (CoversScreen()) StayOnScreen();
}

void Canvas::OnDisable() {
    WidgetTree::Current().Remove(*this);
}

void Canvas::FitScreen() {
    // A screen of 2160 by 1620 pixels has 1.5 pixels to the unit, so the canvas becomes 1440 by
    // 1080.
    const Vec2 size = Device::Current().ScreenSize() / PixelsPerUnit();
    RectTransform& rect = RectOf(*this);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSizeDelta(size);
    StayOnScreen();
}

void Canvas::StayOnScreen() {
    RectTransform& rect = RectOf(*this);
    // Size times pivot puts the bottom left corner at the world's origin: 1440 by 1080 with a
    // central pivot stands at (720, 540).
    const Vec3 position{rect.Size() * rect.Pivot(), 0};
    if (rect.Position() != position || rect.Rotation() != Quat()) rect.SetPose(position, Quat());
}

float PixelsPerUnit() {
    const Vec2 screen = Device::Current().ScreenSize();
    // The floor of one pixel keeps the scale above zero for an empty screen, since callers divide
    // by it.
    return std::max(std::min(screen.x, screen.y), 1.0f) / kShorterSide;
}

Vec2 ScreenPointOf(const Transform& widget) {
    return widget.Position() * PixelsPerUnit();
}

Vec2 ScreenToLocal(const Transform& widget, Vec2 screenPoint) {
    return widget.InverseTransformPoint({screenPoint / PixelsPerUnit(), 0});
}

}  // namespace engine
