#pragma once

#include <memory>

#include "engine/core/roster.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Route;

/// How hard an agent looks for a way round the others. With `None` it walks through them.
enum class ObstacleAvoidance { None, Low, Medium, High };

/// Walks its object over the navigation mesh. Enabling it, or moving its transform, seats it on the nearest point of
/// the mesh, from where it goes on to its destination. While disabled it leaves the transform alone and ignores
/// `SetDestination`, `SetStopped` and `Warp`.
class NavMeshAgent final : public Component, public Roster<NavMeshAgent> {
public:
    static void Describe(Type<NavMeshAgent>& type);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// The reachable end of its path; its own position until it has been sent anywhere.
    Vec3 Destination() const;
    /// Plans the path at once, and is cheap enough to call in every frame. False when it is not on the mesh.
    bool SetDestination(Vec3 point);
    /// Only a destination that is given in the middle of a link has to wait, for the landing.
    bool PathPending() const { return crossing && crossing->redirected; }

    /// A stopped agent brakes and keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);
    /// Puts it on the mesh near `point`, at rest. False when it is disabled or there is no mesh.
    bool Warp(Vec3 point);

    /// True on a link as well.
    bool IsOnNavMesh() const { return seated; }
    bool IsOnOffMeshLink() const { return crossing.has_value(); }
    Vec3 Velocity() const { return velocity; }
    /// Where it has got to, even when it does not move its transform.
    Vec3 NextPosition() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(value, 0.0f); }
    float Acceleration() const { return acceleration; }
    float AngularSpeed() const { return angularSpeed; }
    void SetObstacleAvoidance(ObstacleAvoidance value) { obstacleAvoidance = value; }
    int AvoidancePriority() const { return avoidancePriority; }
    void SetAvoidancePriority(int value) { avoidancePriority = value; }
    void SetUpdatePosition(bool value) { updatePosition = value; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

private:
    friend class Crowd;

    /// A leap along a link.
    struct Crossing {
        Vec3 from;
        Vec3 to;
        float progress = 0;
        bool redirected = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool Seat(Vec3 point);
    void Unseat();
    void Plan();
    /// Takes a seat if it has none, or if its transform has been moved.
    void FollowTransform();
    /// The velocity that it would choose if it were alone.
    Vec3 Steer(float seconds);
    /// Held up for too long, it stops giving way for a moment, so that no throng can jam for good.
    bool Barges(Vec3 wanted, float seconds);
    void Walk(Vec3 wanted, Vec3 shove, float seconds);
    void Cross(float seconds);
    void PlaceTransform(float seconds);

    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 540;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.3f;  ///< Among other agents; the mesh keeps them all equally far from walls.
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::Low;
    int avoidancePriority = 50;  ///< It gives way to agents with the same or a lower number.
    bool updatePosition = true;
    bool updateRotation = true;

    bool seated = false;
    bool stopped = false;
    Vec3 position;
    Vec3 velocity;
    float heldUp = 0;           ///< Seconds that it has made little headway,
    float barging = 0;          ///< and that it will go on barging.
    Vec3 placed;                ///< Where it last left its transform.
    std::optional<Vec3> order;  ///< The last destination as it was given,
    Vec3 destination;           ///< and as it can be reached.
    std::optional<Crossing> crossing;
    std::unique_ptr<Route> route;
};

}  // namespace engine
