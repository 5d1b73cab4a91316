#include "engine/physics/physics_settings.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

int LayerOfRow(const Data& row) {
    try {
        return LayerIndex(row.Key());
    } catch (const std::exception& error) {
        row.Fail(error.what());
    }
}

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    const Data* file = Content::Current().Find("physics");
    if (!file) throw ContentError("physics.json: there is no such file");

    PhysicsSettings settings{.gravity = ReadAs<Vec3>((*file)["gravity"])};
    for (const Data& row : (*file)["meets"].Members()) {
        const int layer = LayerOfRow(row);
        ForEachLayer(ReadAs<LayerMask>(row), [&](int other) {
            settings.meets[layer].bits |= LayerMask::Only(other).bits;
            settings.meets[other].bits |= LayerMask::Only(layer).bits;
        });
    }
    return settings;
}

}  // namespace engine
