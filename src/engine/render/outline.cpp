/*
 * Picks the renderers that get a line once, at creation, so ones added below later get none.
 */
#include "engine/render/outline.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Outline);

void Outline::Describe(Type<Outline>& type) {
    type.Field("color", &Outline::color).Field("width", &Outline::width).Field("without", &Outline::without);
}

void Outline::OnCreate() {
    for (MeshRenderer* renderer : GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // With `without` unset, even a renderer that has no model is taken.
        if (!without || without != renderer->GetModel()) renderers.push_back(renderer);
    }
}

}  // namespace engine
