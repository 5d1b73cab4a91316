#include "engine/render/outline.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Outline);

void Outline::Describe(Type<Outline>& type) {
    type.Field("color", &Outline::color).Field("width", &Outline::width);
}

void Outline::OnCreate() {
    const auto found = GetAllInChildren<MeshRenderer>(Inactive::Include);
    renderers.assign(found.begin(), found.end());
}

}  // namespace engine
