#pragma once

#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Says that the walls of its model close a space, with a floor and a ceiling, which can be seen into and out of only
/// through their cuts. It must never move, and may be turned only by quarters.
class Room final : public Component, public Roster<Room> {
public:
    /// A doorway or a window. It reaches a little way into whatever room is next door.
    struct Opening {
        Bounds bounds;
        Vec3 outwards;
    };

    static void Describe(Type<Room>& type);

    /// In the world, out to the far side of its walls.
    const Bounds& GetBounds() const { return bounds; }
    std::span<const Opening> Openings() const { return openings; }
    /// No part of `thing` shows on its outside.
    bool Holds(const Bounds& thing) const { return inside.Contains(thing.min) && inside.Contains(thing.max); }
    /// Some part of `thing` may show on its inside.
    bool Overlaps(const Bounds& thing) const { return inside.Intersects(thing); }

private:
    void OnCreate() override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Ref<MeshRenderer> renderer;
    Bounds bounds = Bounds::Empty();
    Bounds inside = Bounds::Empty();
    std::vector<Opening> openings;
};

}  // namespace engine
