/*
 * Reads gravity and the table of which layers meet from the `physics` content.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/codec.h"

namespace engine {

PhysicsSettings PhysicsSettings::Load() {
    const Data& file = Content::Current().Require("physics");
    PhysicsSettings settings{.gravity = ReadAs<Vec3>(file["gravity"])};
    for (const Data& row : file["meets"].Members()) {
        const int layer = Blaming(row, [&] { return LayerIndex(row.Key()); });
        ForEachLayer(ReadAs<LayerMask>(row), [&](int other) {
            // Both directions are set, so a pair need be listed only once: layer 3 listing 5 fills
            // `meets[3]` and `meets[5]`.
            settings.meets[layer].Add(other);
            settings.meets[other].Add(layer);
        });
    }
    return settings;
}

}  // namespace engine
