/*
 * Works out both ends from the object's transform at each call and stores neither in world space,
 * so the ends follow the object when it is moved.
 */
#include "engine/navigation/nav_mesh_link.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(NavMeshLink);

void NavMeshLink::Describe(Type<NavMeshLink>& type) {
    type.Field("start", &NavMeshLink::start)
        .Required("end", &NavMeshLink::end)
        .Field("bidirectional", &NavMeshLink::bidirectional);
}

Vec3 NavMeshLink::StartPoint() const {
    return GetTransform().TransformPoint(start);
}

Vec3 NavMeshLink::EndPoint() const {
    return GetTransform().TransformPoint(end);
}

}  // namespace engine
