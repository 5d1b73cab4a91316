/*
 * Once its object has loaded, gives each solid shape of the renderer's model a box collider of its
 * own.
 */
#include "engine/render/shape_colliders.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(ShapeColliders);

void ShapeColliders::Describe(Type<ShapeColliders>& type) {
    type.Found("renderer", &ShapeColliders::renderer);
}

void ShapeColliders::AfterLoad() {
    if (!renderer->GetModel()) return;
    for (const Shape& shape : renderer->GetModel()->Shapes()) {
        // Bounds follow the model's axes, so turned shapes get roomier boxes.
        if (shape.solid) GetObject().Add<BoxCollider>().SetBox(shape.GetBounds());
    }
}

}  // namespace engine
