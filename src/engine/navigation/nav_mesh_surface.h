#pragma once

#include <memory>

#include "engine/navigation/bake.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Gives its scene a navigation mesh, baked from the fixed colliders before any object is created. Only what can be
/// reached from this object's position is kept, so that nothing is ever snapped onto a table top or the roof.
class NavMeshSurface final : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

private:
    void AfterLoad() override;
    void OnCreate() override { Bake(); }
    void OnDestroy() override;

    void Bake();
    void Gather(const Transform& branch, BakeInput& input) const;

    LayerMask layers = kDefaultLayer;
    // What the walkers can manage; see `Walker`.
    float agentRadius = 0.3f;
    float agentHeight = 1.5f;
    float stepHeight = 0.35f;
    float maxSlope = 50;

    std::shared_ptr<WalkMesh> mesh;
};

}  // namespace engine
