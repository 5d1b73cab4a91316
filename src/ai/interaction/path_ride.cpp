/*
 * Runs a ride's carriage along a list of waypoints at a steady speed. Loading fills the list from
 * doPath if none was authored; SetOff then boards the rider, starts the path tween and calls
 * EndEffect when it completes. SetOff raises isGoing, and the subclass has to clear it once the
 * carriage is free again.
 */
#include "ai/interaction/path_ride.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(WaypointPath);

constexpr PathOptions kPathOptions{.space = Space::Local, .resolution = 10, .lookAhead = 0.01f};

void WaypointPath::Describe(Type<WaypointPath>& type) {
    type.Required("waypoints", &WaypointPath::waypoints);
}

void PathRide::Describe(Type<PathRide>& type) {
    type.Base<Ride>()
        .Field("speed", &PathRide::speed)
        .Field("doPath", &PathRide::doPath)
        .Required("train", &PathRide::train)
        .Required("sitPos", &PathRide::sitPos)
        .Required("outPos", &PathRide::outPos)
        .Field("listPos", &PathRide::listPos)
        .Operation("GetWayPoints", &PathRide::GetWayPoints)
        .Operation("ToLocalWaypoints", &PathRide::ToLocalWaypoints)
        .Operation("ToWorldWaypoints", &PathRide::ToWorldWaypoints);
}

void PathRide::AfterLoad() {
    // An authored listPos wins over doPath and skips GetWayPoints, along with whatever an override
    // of it would derive.
    if (listPos.empty() && doPath) GetWayPoints();
    if (listPos.empty()) throw std::invalid_argument("a ride needs waypoints, in listPos or doPath");
}

void PathRide::ToLocalWaypoints() {
    // Overwrites the list in place, so a second call would convert points that are already local.
    for (Vec3& point : listPos) point = GetTransform().InverseTransformPoint(point);
}

void PathRide::ToWorldWaypoints() {
    for (Vec3& point : listPos) point = GetTransform().TransformPoint(point);
}

void PathRide::SetOff() {
    // Set before boarding, so that another use is refused while the rider is still on the way to
    // the seat.
    isGoing = true;
    Board(*train, *sitPos, [this] {
        ShowRunning(true);
        RunAlong(listPos).OnComplete(this, [this] { EndEffect(); });
    });
}

Tween PathRide::RunAlong(const std::vector<Vec3>& waypoints) {
    // The third argument is a speed here, not a duration: at 15, a path of 30 metres takes two
    // seconds.
    return TweenPath(train, waypoints, speed, kPathOptions).SpeedBased().Ease(Ease::Linear).OnUpdate(this, [this] {
        RemoveRoll();
    });
}

// Runs after each step of the path tween, keeping the pitch and heading of the carriage but not
// its sideways tilt.
void PathRide::RemoveRoll() {
    cacheEulerAngel = train->EulerAngles();
    cacheEulerAngel.z = 0;
    train->SetEulerAngles(cacheEulerAngel);
}
