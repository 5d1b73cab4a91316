/*
 * Flattens the canvases into two lists, one of graphics to draw and one of widgets that take
 * touches, both back to front. Each collection empties the lists and walks every wanted canvas
 * from its root, handing alpha, touchability, squeeze and clip down by value, so siblings do not
 * affect each other. Hit tests read these lists, so they are as fresh as the last collection, and
 * a world collection replaces what a screen collection left.
 */
#include "engine/widgets/widget_tree.h"

#include <ranges>

#include "engine/core/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/selectable.h"

namespace engine {
namespace {

Rect WorldArea(const RectTransform& rect) {
    const Rect local = rect.LocalRect();
    // For a turned widget this is the upright box around it, larger than the widget itself.
    const Bounds world = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(rect.LocalToWorld());
    return {world.min, world.max};
}

Rect Overlap(const Rect& area, const std::optional<Rect>& other) {
    if (!other) return area;
    const Vec2 min = glm::max(area.min, other->min);
    // Areas that do not meet give an empty one rather than a negative size: 0 to 2 and 5 to 8 give
    // 5 to 5.
    return {min, glm::max(min, glm::min(area.max, other->max))};
}

void Squeeze(Inherited& inherited, const RectTransform& rect, float scale) {
    if (scale == 1) return;
    const Vec3 center = rect.TransformPoint({rect.LocalRect().Center(), 0});
    // The shift keeps the centre in place: with the centre at 100 and a scale of 0.9, it is 10,
    // and 100 * 0.9 + 10 is 100 again.
    inherited.shift += center * (1 - scale) * inherited.squeeze;
    inherited.squeeze *= scale;
}

}  // namespace

std::optional<Rect> PlacedWidget::ScreenArea() const {
    const Rect units = Overlap(WorldArea(*rect), inherited.clip);
    const float scale = PixelsPerUnit();
    const Rect pixels = Overlap({units.min * scale, units.max * scale}, Rect{{}, Device::Current().ScreenSize()});
    // Less than a pixel either way counts as not shown.
    if (pixels.Size().x < 1 || pixels.Size().y < 1) return std::nullopt;
    return pixels;
}

bool PlacedWidget::Contains(Vec2 screenPoint) const {
    const std::optional<Rect> area = ScreenArea();
    // The area accounts for clips and screen edges, the local rectangle for rotation; a point must
    // pass both.
    return area && area->Contains(screenPoint) && rect->LocalRect().Contains(ScreenToLocal(*rect, screenPoint));
}

void WidgetTree::Add(Canvas& canvas) {
    // Keeps the canvases sorted; among equals, the one added later comes later and so lies on top.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

template <class Filter>
void WidgetTree::Collect(Filter wanted) {
    drawn.clear();
    targets.clear();
    const bool suspended = World::Current().IsSuspended();
    for (const Canvas* canvas : canvases) {
        if (wanted(*canvas) && (!suspended || canvas->ShowsWhileSuspended())) Visit(canvas->GetTransform(), {});
    }
}

void WidgetTree::CollectScreen() {
    Collect([](const Canvas& canvas) { return !canvas.IsInWorld(); });
}

void WidgetTree::CollectWorld(LayerMask layers) {
    Collect([&](const Canvas& canvas) { return canvas.IsInWorld() && layers.Has(canvas.GetObject().Layer()); });
}

void WidgetTree::Visit(const Transform& transform, Inherited inherited) {
    // An inactive object hides its whole branch, and so does a transform that is not exactly a
    // RectTransform.
    if (!transform.GetObject().IsActiveSelf() || typeid(transform) != typeid(RectTransform)) return;
    const auto& rect = static_cast<const RectTransform&>(transform);

    const std::size_t firstGraphic = drawn.size();
    bool target = false;
    bool masks = false;
    for (const auto& component : rect.GetObject().Components()) {
        if (!component->IsEnabled()) continue;
        const Roles& is = RolesOf(*component);
        if (is.graphic) {
            drawn.push_back({&rect, static_cast<const Graphic*>(component.get())});
            target |= drawn.back().graphic->Blocks();
        } else if (is.group) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            inherited.alpha *= group.Alpha();
            inherited.touchable &= group.IsTouchable();
        } else if (is.selectable) {
            Squeeze(inherited, rect, static_cast<const Selectable&>(*component).Squeeze());
        }
        target |= is.handler;
        masks |= is.mask;
    }
    // Only now are all components seen: a group or selectable may stand after the graphic that it
    // affects.
    for (PlacedWidget& own : std::span(drawn).subspan(firstGraphic)) own.inherited = inherited;
    if (target && inherited.touchable) targets.push_back({&rect, nullptr, inherited});

    // Set after the widget's own entries, so a mask clips its children but not itself. Nested
    // masks leave only their overlap.
    if (masks) inherited.clip = Overlap(WorldArea(rect), inherited.clip);
    for (const Transform* child : rect.Children()) Visit(*child, inherited);
}

const WidgetTree::Roles& WidgetTree::RolesOf(const Component& component) {
    // The casts are made once for each component type and remembered, since this runs for every
    // enabled component in every collection.
    const auto [place, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) {
        place->second = {
            .graphic = dynamic_cast<const Graphic*>(&component) != nullptr,
            .group = dynamic_cast<const CanvasGroup*>(&component) != nullptr,
            .mask = dynamic_cast<const Mask*>(&component) != nullptr,
            .selectable = dynamic_cast<const Selectable*>(&component) != nullptr,
            .handler = dynamic_cast<const PointerHandler*>(&component) || dynamic_cast<const DragHandler*>(&component),
        };
    }
    return place->second;
}

Object* WidgetTree::TargetAt(Vec2 screenPoint) const {
    // The last target lies on top, so the search runs from the back of the list.
    for (const PlacedWidget& target : std::views::reverse(targets)) {
        if (target.Contains(screenPoint)) return &target.rect->GetObject();
    }
    return nullptr;
}

std::optional<Vec2> WidgetTree::Reach(const PlacedWidget& target) const {
    const std::optional<Rect> area = target.ScreenArea();
    if (!area) return std::nullopt;
    // Tries the centre first, then points near the edges, for a widget that is partly covered. In
    // an area 200 wide that starts at 100, these lie at 110 and 290.
    for (const float y : {0.5f, 0.95f, 0.05f}) {
        for (const float x : {0.5f, 0.05f, 0.95f}) {
            const Vec2 point = area->min + area->Size() * Vec2(x, y);
            // Another object found here covers the target at this point.
            if (TargetAt(point) == &target.rect->GetObject()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace engine
