/*
 * Leads from the tracker's object to one target at a time, with a path on the line renderer or a
 * turning arrow. `LateUpdate` keeps its target until that is gone or refuses to be tracked, even
 * if another comes nearer, and only then searches the list again. The target's position is read
 * anew on each update, so a moving target is followed.
 */
#include "gameplay/flow/target_tracker.h"

#include <array>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;

namespace {

constexpr float kPivotSpeed = 20;
constexpr float kModelSpeed = 10;
constexpr float kLeadIn = 1;  ///< Metres from each end of the line to a point of its own, for the line to taper over.

// Scratch space that trackers share, so its contents hold only within one `DrawPath` call.
struct SharedPath {
    std::array<Vec3, 1000> corners;
};

}  // namespace

ENGINE_TYPE(TrackableTransform);
ENGINE_TYPE(TargetTracker);

void TargetTracker::Describe(Type<TargetTracker>& type) {
    type.Required("arrow", &TargetTracker::arrow)
        .Field("radius", &TargetTracker::radius)
        .Required("lineRenderer", &TargetTracker::lineRenderer)
        .Field("targets", &TargetTracker::targets)
        .Field("isExactPosition", &TargetTracker::isExactPosition);
}

void TargetTracker::SetExactPosition(bool value) {
    isExactPosition = value;
    arrow->GetObject().SetActive(value);
    lineRenderer->GetObject().SetActive(value);
}

void TargetTracker::AddTrackable(const Object& object) {
    if (auto* trackable = object.Get<ITrackable>()) AddTrackable(*trackable);
}

void TargetTracker::AddTrackables(std::span<const Ref<ITrackable>> list) {
    targets.insert(targets.end(), list.begin(), list.end());
}

void TargetTracker::LateUpdate() {
    if (!_trackingTarget || !_trackingTarget->CanBeTracked()) _trackingTarget = FindClosestTarget();
    arrow->GetObject().SetActive(_trackingTarget != nullptr);
    if (!_trackingTarget) {
        // Otherwise the last path drawn would stay on the line.
        lineRenderer->SetPositionCount(0);
    } else if (isExactPosition) {
        DrawPath(_trackingTarget->Position());
    } else {
        PointArrow(_trackingTarget->Position());
    }
}

ITrackable* TargetTracker::FindClosestTarget() const {
    ITrackable* closest = nullptr;
    float least = kInfinity;
    for (ITrackable* target : targets) {
        if (!target || !target->CanBeTracked()) continue;
        // Squared distances give the same order without a square root. The strict comparison keeps
        // the earlier of two equally near targets.
        if (const float sqrDistance = SqrDistance(target->Position(), GetTransform().Position()); sqrDistance < least) {
            least = sqrDistance;
            closest = target;
        }
    }
    return closest;
}

void TargetTracker::PointArrow(Vec3 point) {
    const Vec3 way = point - GetTransform().Position();
    arrow->SetUp(MoveTowards(arrow->Up(), way, kPivotSpeed * Time::Delta()));

    Transform& model = arrow->Child(0);
    // The model slides out at 10 metres a second at most: from the pivot to a radius of 3 takes
    // about 0.3 seconds.
    model.SetLocalPosition(MoveTowards(model.LocalPosition(), kUp * radius, kModelSpeed * Time::Delta()));
    // The world rotation is set only to take a local yaw from it. The next line clears the other
    // two angles, so any tilt comes from the pivot.
    model.SetRotation(LookRotation(kUp, way));
    model.SetLocalEulerAngles({0, model.LocalEulerAngles().y, 0});
}

void TargetTracker::DrawPath(Vec3 point) {
    const std::span<Vec3> corners = Static<SharedPath>().corners;
    const Vec3 start = NavMeshUtils::ClosestOnNavMesh(GetTransform().Position(), Vec3(0));
    int count = static_cast<int>(NavMesh::CalculatePath(start, point, corners).size());

    const auto insertLeadIn = [&](int end, int neighbour) {
        if (count == std::ssize(corners) || Distance(corners[end], corners[neighbour]) < kLeadIn) return;
        // The new point goes between two adjacent corners, which is the larger of their indices. A
        // straight path from 0 to 3 metres becomes 0, 1, 3 and then 0, 1, 2, 3.
        const Vec3 inserted = MoveTowards(corners[end], corners[neighbour], kLeadIn);
        QuorvelExtensions::Insert(corners, std::max(end, neighbour), inserted, count++);
    };
    if (count >= 2) {
        insertLeadIn(0, 1);
        // `count` is read again here, because the first insertion may have moved the last corner.
        insertLeadIn(count - 1, count - 2);
    }
    lineRenderer->SetPositions(corners.first(count));
}

}  // namespace Tidewrack
