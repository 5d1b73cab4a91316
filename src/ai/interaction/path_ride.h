#pragma once

#include "ai/interaction/ride.h"
#include "engine/motion/tween.h"

/// Waypoints for a ride to copy.
class WaypointPath final : public engine::Component {
public:
    static void Describe(engine::Type<WaypointPath>& type);

    std::vector<engine::Vec3> waypoints;
};

/// A ride whose carriage takes the rider along a path.
class PathRide : public Ride {
public:
    static void Describe(engine::Type<PathRide>& type);

    bool CanInteract() const final { return !isGoing; }

    // For authoring.
    virtual void GetWayPoints() { listPos = doPath->waypoints; }
    void ToLocalWaypoints();
    void ToWorldWaypoints();

protected:
    void OnCreate() override { speed *= train->LocalScale().x; }
    /// Takes the rider aboard, if there is one, runs `listPos` and calls `EndEffect`.
    void SetOff();
    engine::Tween RunAlong(const std::vector<engine::Vec3>& waypoints);

    engine::Ref<engine::Transform> train;  ///< The carriage.
    std::vector<engine::Vec3> listPos;     ///< In the space of the carriage's parent; `doPath`'s unless set.

    bool isGoing = false;

private:
    void AfterLoad() final;
    const engine::Transform& Exit() const final { return *outPos; }
    void RemoveRoll();

    float speed = 15;  ///< Metres a second, for a carriage of scale 1.
    engine::Ref<WaypointPath> doPath;
    engine::Ref<engine::Transform> sitPos;  ///< A child of the carriage.
    engine::Ref<engine::Transform> outPos;

    engine::Vec3 cacheEulerAngel;
};
