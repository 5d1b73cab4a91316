#pragma once

#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/statics.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// What a widget takes over from those above it. Positions are in world space.
struct Inherited {
    float alpha = 1;
    bool touchable = true;
    std::optional<Rect> clip;
    float squeeze = 1;  ///< A point is drawn at `point * squeeze + shift`.
    Vec3 shift;
};

/// One entry of the flattened tree: a graphic or a touch target.
struct PlacedWidget {
    /// What is left of it inside its masks and the screen, in pixels; nothing when that is nothing.
    std::optional<Rect> ScreenArea() const;
    bool Contains(Vec2 screenPoint) const;

    const RectTransform* rect;
    const Graphic* graphic;  ///< Null in a touch target.
    Inherited inherited;
};

/// Flattens canvases into what is drawn and what can be touched, both back to front. The lists hold until the next
/// collecting, or until game code runs.
class WidgetTree {
public:
    static WidgetTree& Current() { return Static<WidgetTree>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    void CollectScreen();
    void CollectWorld(LayerMask layers);

    std::span<const PlacedWidget> Drawn() const { return drawn; }
    std::span<const PlacedWidget> Targets() const { return targets; }
    Object* TargetAt(Vec2 screenPoint) const;
    /// A screen point at which a finger lands on the target, from a few that are tried, its centre first.
    std::optional<Vec2> Reach(const PlacedWidget& target) const;

private:
    /// What a component class is, remembered because asking costs more than the rest of the walk.
    struct Roles {
        bool graphic = false;
        bool group = false;
        bool mask = false;
        bool selectable = false;
        bool handler = false;
    };

    template <class Filter>
    void Collect(Filter wanted);
    void Visit(const Transform& transform, Inherited inherited);
    const Roles& RolesOf(const Component& component);

    std::vector<Canvas*> canvases;  ///< Back to front.
    std::vector<PlacedWidget> drawn;
    std::vector<PlacedWidget> targets;
    std::unordered_map<const std::type_info*, Roles> roles;
};

}  // namespace engine
