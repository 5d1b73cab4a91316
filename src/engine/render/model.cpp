/*
 * Turns a loaded description into shapes and their common bounds straight away, but into triangles
 * only on request, once for each level of detail.
 */
#include "engine/render/model.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Model);

void Model::Describe(Type<Model>& type) {
    type.Required("shapes", &Model::description).Field("blendShapes", &Model::blendShapes);
}

void Model::AfterLoad() {
    blueprint = ReadShapes(*description);
    // Without shapes nothing would grow `Bounds::Empty()`, so such a model takes the default
    // bounds instead.
    bounds = Shapes().empty() ? Bounds() : Bounds::Empty();
    for (const Shape& shape : Shapes()) bounds.Include(shape.GetBounds());
}

const MeshPair& Model::Meshes(Detail detail) const {
    std::unique_ptr<MeshPair>& pair = meshes[static_cast<int>(detail)];
    if (!pair) {
        pair = std::make_unique<MeshPair>();
        for (const Shape& shape : Shapes()) shape.Tessellate(detail, pair->For(shape.IsSeeThrough()));
    }
    return *pair;
}

}  // namespace engine
