/*
 * Gives physics a model's shape in two forms: a turned box from its bounds, and a soup of
 * world-space triangles from its coarse meshes, solid and see-through alike. The box is worked out
 * on each call, while the soup is kept until the object's matrix changes.
 */
#include "engine/render/mesh_collider.h"

#include "engine/physics/triangle_soup.h"
#include "engine/render/model.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(MeshCollider);

namespace {

void AppendTriangles(const Mesh& mesh, const Transform& transform, Vec3 offset, std::vector<Triangle>& triangles) {
    const Vec3 scale = transform.WorldScale();
    // An odd number of negative axes mirrors: (-1, 1, 1) does, but (-1, -1, 1) is only a half
    // turn. Swapping two corners then keeps the faces outwards.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto corner = [&](std::size_t index) {
        return transform.TransformPoint(mesh.vertices[mesh.indices[index]].position + offset);
    };
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        Triangle triangle{corner(first), corner(first + 1), corner(first + 2)};
        if (mirrored) std::swap(triangle[1], triangle[2]);
        // A triangle squeezed to a line or point has no normal, and so no side to collide with.
        if (FaceNormal(triangle) != Vec3(0)) triangles.push_back(triangle);
    }
}

}  // namespace

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Required("model", &MeshCollider::model);
}

MeshCollider::MeshCollider() = default;
// Defined here, where `TriangleSoup` is complete, as `unique_ptr` needs in order to destroy one.
MeshCollider::~MeshCollider() = default;

Volume MeshCollider::GetVolume() const {
    const Transform& transform = GetTransform();
    const Bounds& bounds = model->GetBounds();
    return {transform.TransformPoint(bounds.Center() + center), transform.Rotation(),
            glm::abs(bounds.Size() * transform.WorldScale()) / 2.0f};
}

const TriangleSoup* MeshCollider::Triangles() const {
    // The comparison is exact, so the slightest move, turn or scaling rebuilds every triangle. The
    // collider owns the soup, and a rebuild destroys the one returned before.
    if (!triangles || trianglesMatrix != GetTransform().LocalToWorld()) {
        const MeshPair& meshes = model->Meshes(Detail::Coarse);
        std::vector<Triangle> placed;
        AppendTriangles(meshes.solid, GetTransform(), center, placed);
        AppendTriangles(meshes.seeThrough, GetTransform(), center, placed);
        triangles = std::make_unique<TriangleSoup>(std::move(placed));
        trianglesMatrix = GetTransform().LocalToWorld();
    }
    return triangles.get();
}

}  // namespace engine
