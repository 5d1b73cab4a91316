#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Model;

/// The surface of a model, for what no few boxes can stand in for. It is hollow, and costly to move; on a dynamic
/// body it collides as its convex hull.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    MeshCollider();
    ~MeshCollider() override;

    Volume GetVolume() const override;
    const TriangleSoup* Triangles() const override;

private:
    Ref<Model> model;
    mutable std::unique_ptr<TriangleSoup> triangles;
    mutable Mat4 trianglesMatrix;  ///< Where the object was when `triangles` were made.
};

}  // namespace engine
