#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace engine {

/// What content/physics.json says.
struct PhysicsSettings {
    static PhysicsSettings Load();

    Vec3 gravity;
    std::array<LayerMask, kLayerCount> meets;  ///< By layer; symmetric.
};

}  // namespace engine
