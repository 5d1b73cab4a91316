#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright cylinder, standing on its object, that agents steer round. It may move, and cuts no hole in the mesh.
class NavMeshObstacle final : public Component, public Roster<NavMeshObstacle> {
public:
    static void Describe(Type<NavMeshObstacle>& type);

    float Radius() const { return radius; }

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    float radius = 0.5f;
};

}  // namespace engine
