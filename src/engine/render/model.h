#pragma once

#include <memory>
#include <span>

#include "engine/render/shape.h"
#include "engine/scene/entity.h"

namespace engine {

/// A rigid thing put together from parametric shapes. Its triangles are made when it is first drawn.
class Model final : public Asset {
public:
    static void Describe(Type<Model>& type);

    std::span<const Shape> Shapes() const { return blueprint.shapes; }
    std::span<const Bounds> Cuts() const { return blueprint.cuts; }
    const Bounds& GetBounds() const { return bounds; }
    /// Each is the stretch that the model takes on at a weight of 100.
    std::span<const Vec3> BlendShapes() const { return blendShapes; }
    const MeshPair& Meshes(Detail detail) const;

private:
    void AfterLoad() override;

    const Data* description = nullptr;
    std::vector<Vec3> blendShapes;
    Blueprint blueprint;
    Bounds bounds;
    mutable std::unique_ptr<MeshPair> meshes[3];  ///< By `Detail`.
};

}  // namespace engine
