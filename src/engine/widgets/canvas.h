#pragma once

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// The screen's shorter side, in canvas units.
inline constexpr float kShorterSide = 1080;

/// The root of a tree of widgets, which are drawn parents first and in child order. On the screen it covers all of
/// it, and its widgets' world positions are canvas units from the bottom left. Inside another canvas it does nothing.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above a component, or null.
    static Canvas* RootOf(const Component& component);

    /// It stands in the scene, where cameras see it and fingers do not.
    bool IsInWorld() const { return inWorld; }
    /// Higher is in front; of two alike, the one enabled later.
    int SortOrder() const { return sortOrder; }
    /// While the world is suspended, only such canvases are drawn and touched.
    bool ShowsWhileSuspended() const { return whileSuspended; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CoversScreen() const { return !inWorld && RootOf(*this) == this; }
    void FitScreen();
    /// Undoes whatever a parent in the scene has done to its pose.
    void StayOnScreen();

    bool inWorld = false;
    int sortOrder = 0;
    bool whileSuspended = false;
};

float PixelsPerUnit();
/// Where a widget on the screen has its pivot.
Vec2 ScreenPointOf(const Transform& widget);
/// A screen point in the own space of a widget on the screen.
Vec2 ScreenToLocal(const Transform& widget, Vec2 screenPoint);

}  // namespace engine
