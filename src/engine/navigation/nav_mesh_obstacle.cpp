/*
 * Describes the obstacle's one field, the radius, which is 0.5 unless it is set.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(NavMeshObstacle);

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    type.Field("radius", &NavMeshObstacle::radius);
}

}  // namespace engine
