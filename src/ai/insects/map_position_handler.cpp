/*
 * Answers where on a map an insect may go and which zone is nearest to a point. Random requests
 * pick a zone, then a box, then a point in it; nearest ones compare boxes by squared distance.
 * Points are found in the boxes first and moved onto the navigation mesh afterwards, and only by
 * the methods that deal with the mesh. The handler's event type is registered here too, with a
 * raiser that pairs the two.
 */
#include "ai/insects/map_position_handler.h"

#include "engine/scene/describe.h"
#include "gameplay/combat/event_reference_raiser.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

ENGINE_TYPE(MapPositionHandlerEvent);

namespace Quorvel::Skitterden {

class MapPositionHandlerReferenceRaiser final
    : public Tidewrack::EventReferenceRaiser<Corvale::Hushnook::MapPositionHandler, MapPositionHandlerEvent> {};

ENGINE_TYPE(MapPositionHandlerReferenceRaiser);

}  // namespace Quorvel::Skitterden

namespace Corvale::Hushnook {

using namespace engine;
using QuorvelExtensions::GetRandom;

namespace {

/// An upright box counts as its bounds, however it is turned about y.
Vec3 BringInto(const BoxCollider& box, Vec3 point) {
    // The x and z parts of a rotation are both zero just when it turns about y alone, so no angles
    // are needed for the test.
    const Quat rotation = box.GetTransform().Rotation();
    const bool tilted = rotation.x != 0 || rotation.z != 0;
    return tilted ? box.ClosestPoint(point) : box.ClosestPointOnBounds(point);
}

}  // namespace

ENGINE_TYPE(MapPositionHandler);

void MapPositionHandler::Group::Describe(Type<Group>& type) {
    type.Field("BoxColliders", &Group::BoxColliders).Field("Effectors", &Group::Effectors);
}

Vec3 MapPositionHandler::Group::GetRandomPosition() const {
    return RandomPositionInCollider(GetRandom(BoxColliders));
}

MapPositionHandler::Closest MapPositionHandler::Group::FindClosestPosition(Vec3 position) const {
    Closest closest;
    for (BoxCollider* box : BoxColliders) {
        if (!box) continue;
        const Vec3 point = BringInto(*box, position);
        // A point inside a box is at distance 0. The comparison is strict, so the first of two
        // equally near boxes is kept.
        if (const float sqrDistance = SqrDistance(point, position); sqrDistance < closest.sqrDistance) {
            closest = {point, sqrDistance, box};
        }
    }
    return closest;
}

IInteractable* MapPositionHandler::Group::GetRandomInteractable() const {
    return GetRandom(Effectors).Get();
}

void MapPositionHandler::Describe(Type<MapPositionHandler>& type) {
    type.Required("groups", &MapPositionHandler::groups).Field("errorRange", &MapPositionHandler::errorRange);
}

Vec3 MapPositionHandler::RandomPositionInCollider(const BoxCollider* boxCollider) {
    // The point is drawn from the axis-aligned bounds, so for a tilted box it may fall outside and
    // is then pulled onto the box. For an upright box it is already inside the bounds and stays
    // put.
    return boxCollider ? BringInto(*boxCollider, QuorvelExtensions::RandomPoint(boxCollider->GetBounds())) : Vec3(0);
}

Vec3 MapPositionHandler::RandomPositionOnNavmesh() const {
    Vec3 point = RandomPositionInGroups();
    // The sample goes in by value, so `point` can serve as input and output; with no mesh near, it
    // remains the point from the zone.
    ClosestOnNavMesh(point, &point);
    return point;
}

Vec3 MapPositionHandler::RandomPositionInGroups() const {
    // The zone is drawn by its index, so its area and its number of boxes play no part.
    return groups.empty() ? Vec3(0) : groups[QuorvelExtensions::RandomIndex(groups)].GetRandomPosition();
}

bool MapPositionHandler::ClosestOnNavMesh(Vec3 samplePosition, Vec3* result) const {
    return Tidewrack::NavMeshUtils::ClosestOnNavMesh(samplePosition, result, errorRange);
}

const MapPositionHandler::Group* MapPositionHandler::FindClosestGroupFrom(Vec3 position, float* sqrDistance) const {
    const Group* closest = nullptr;
    float least = kInfinity;
    for (const Group& group : groups) {
        // Zones whose nearest boxes are 3 m and 2 m away give 9 and 4, and the second wins. A zone
        // without boxes gives infinity, which is not less than `least`, so it is not chosen. The
        // result points into `groups` and is valid only as long as that list is unchanged.
        if (const float candidate = group.FindClosestPosition(position).sqrDistance; candidate < least) {
            least = candidate;
            closest = &group;
        }
    }
    if (sqrDistance) *sqrDistance = least;
    return closest;
}

MapPositionHandler::Closest MapPositionHandler::FindClosestPositionInMap(Vec3 position) const {
    const Group* group = FindClosestGroupFrom(position);
    if (!group) return {.position = Vec3(kInfinity)};
    Closest closest = group->FindClosestPosition(position);
    // Only the position moves; `sqrDistance` and the box still describe the point found before the
    // snap.
    ClosestOnNavMesh(closest.position, &closest.position);
    return closest;
}

}  // namespace Corvale::Hushnook
