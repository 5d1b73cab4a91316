#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A leap that agents may take between two places of the mesh. It is baked with the mesh.
class NavMeshLink final : public Component {
public:
    static void Describe(Type<NavMeshLink>& type);

    Vec3 StartPoint() const;
    Vec3 EndPoint() const;
    bool IsBidirectional() const { return bidirectional; }

private:
    Vec3 start;  ///< Both in its object's space.
    Vec3 end;
    bool bidirectional = true;
};

}  // namespace engine
