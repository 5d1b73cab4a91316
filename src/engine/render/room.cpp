#include "engine/render/room.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

// In metres.
constexpr float kSkin = 0.02f;  ///< What comes this near the far side of a wall may show there.
constexpr float kSlab = 0.15f;  ///< Rugs sink into the floor and lamps into the ceiling, and are still inside.

}  // namespace

ENGINE_TYPE(Room);

void Room::Describe(Type<Room>& type) {
    type.Found("renderer", &Room::renderer);
}

void Room::OnCreate() {
    if (!renderer->GetModel()) return;
    const Mat4 toWorld = renderer->ModelToWorld();
    for (const Shape& shape : renderer->GetModel()->Shapes()) {
        if (shape.wall) bounds.Include(shape.GetBounds().Transformed(toWorld));
    }
    const Vec3 margin{-kSkin, kSlab, -kSkin};
    inside = {bounds.min - margin, bounds.max + margin};
    for (const Bounds& cut : renderer->GetModel()->Cuts()) {
        const Bounds hole = cut.Transformed(toWorld);
        const Vec3 through = hole.Size().x < hole.Size().z ? kRight : kForward;
        openings.push_back({hole, Dot(hole.Center() - bounds.Center(), through) > 0 ? through : -through});
    }
}

}  // namespace engine
