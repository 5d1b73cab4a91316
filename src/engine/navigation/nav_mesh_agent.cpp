/*
 * Walks an agent along its route and keeps its transform in step. The crowd drives it each frame:
 * FollowTransform notices moves from outside, Steer tells the velocity that it would like, Walk or
 * Cross changes the position, and PlaceTransform writes the result back. It has to be seated on
 * the mesh to move. An order outlives losing the seat, and the next Seat plans for it again.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <utility>

#include "engine/navigation/crowd.h"
#include "engine/navigation/route.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(NavMeshAgent);

namespace {

constexpr float kArrived = 0.01f;
constexpr float kBrakingShare =
    0.7f;  ///< It plans to brake with this much of its acceleration, and steers with the rest.
constexpr float kTakeOffRange = 0.5f;    ///< From a link's start.
constexpr float kLeapHeight = 0.2f;      ///< Of its length.
constexpr float kSlowestTurning = 0.1f;  ///< Below this speed it keeps its heading.
constexpr float kLittleHeadway = 0.3f;   ///< Of the speed that it wants.
constexpr float kPatience = 1;           ///< Seconds.

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

Vec3 NavMeshAgent::Destination() const {
    return order ? destination : NextPosition();
}

Vec3 NavMeshAgent::NextPosition() const {
    return seated ? position : GetTransform().Position();
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    FollowTransform();
    if (!seated || !std::isfinite(SqrLength(point))) return false;
    // Compares with the order and not the destination, which Plan replaces by the route's goal, so
    // repeating a request does not plan again.
    if (order == point) return true;
    order = destination = point;
    if (crossing) {
        // The route already stands at the far end, so the new plan waits until Cross has landed.
        crossing->redirected = true;
    } else {
        Plan();
    }
    return true;
}

void NavMeshAgent::Plan() {
    if (!order) return;
    route->Aim(*order);
    destination = route->Goal();
}

void NavMeshAgent::SetStopped(bool value) {
    if (IsActiveAndEnabled()) stopped = value;
}

bool NavMeshAgent::Warp(Vec3 point) {
    if (!IsActiveAndEnabled() || !Seat(point)) return false;
    // Seat keeps the velocity, which suits an agent that is merely nudged, so a warp has to clear
    // it.
    velocity = Vec3(0);
    GetTransform().SetPosition(position);
    placed = GetTransform().Position();
    return true;
}

void NavMeshAgent::OnEnable() {
    Join();
    Seat(GetTransform().Position());
}

void NavMeshAgent::OnDisable() {
    Leave();
    Unseat();
}

bool NavMeshAgent::Seat(Vec3 point) {
    WalkMesh* mesh = Crowd::Current().Mesh();
    const auto place = mesh ? mesh->Nearest(point) : std::nullopt;
    // Failing changes nothing; the caller decides whether the old seat still holds.
    if (!place) return false;

    if (!route) route = std::make_unique<Route>();
    route->Reset(*mesh, *place);
    seated = true;
    position = place->position;
    crossing.reset();
    Plan();
    // With no time to turn in, this only brings the transform onto the mesh.
    PlaceTransform(0);
    return true;
}

void NavMeshAgent::Unseat() {
    seated = false;
    velocity = Vec3(0);
    crossing.reset();
}

void NavMeshAgent::FollowTransform() {
    if (!IsActiveAndEnabled()) return;
    const Vec3 actual = GetTransform().Position();
    // With updatePosition off, the transform goes its own way and does not drag the agent along.
    if (seated && (!updatePosition || actual == placed)) return;
    if (!Seat(actual)) Unseat();
}

Vec3 NavMeshAgent::Steer(float seconds) {
    if (!order || stopped || crossing || speed == 0) return {};

    const Route::Outlook outlook = route->Look();
    if (outlook.link && Length(Flat(outlook.corner - position)) < kTakeOffRange) {
        route->Leap(*outlook.link);
        // Comes after the leap, so the route's position is the landing and the agent's own is
        // still the take-off.
        crossing = Crossing{position, route->Position()};
        return {};
    }
    const float way = outlook.remaining - stoppingDistance;
    if (way < kArrived) return {};
    // The fastest pace from which it can still brake in time: 1 m away with an acceleration of 8,
    // the root of 2 * 0.7 * 8 is about 3.3. The last term stops it from overshooting within one
    // frame.
    const float pace = std::min({speed, std::sqrt(2 * kBrakingShare * acceleration * way), way / seconds});
    return Normalized(Flat(outlook.corner - position)) * pace;
}

bool NavMeshAgent::Barges(Vec3 wanted, float seconds) {
    const bool slow = Dot(velocity, wanted) < kLittleHeadway * SqrLength(wanted);
    heldUp = std::max(heldUp + (slow ? seconds : -seconds), 0.0f);
    barging -= seconds;
    // The time held up becomes the time to barge, so a little over a second of each. An agent that
    // wants to stand never counts as slow.
    if (heldUp > kPatience) barging = std::exchange(heldUp, 0.0f);
    return barging > 0;
}

void NavMeshAgent::Walk(Vec3 wanted, Vec3 shove, float seconds) {
    velocity = MoveTowards(Flat(velocity), wanted, acceleration * seconds);
    // The shove stays out of the velocity, so a push ends with the overlap.
    const Vec3 way = (velocity + shove) * seconds;
    if (way == Vec3(0)) return;

    const Vec3 before = position;
    route->MoveTo(before + way);
    position = route->Position();
    // What a wall takes off the step it takes off the speed.
    const Vec3 lost = way - Flat(position - before);
    // Wanting 0.2 along x and 0.1 along z but moving only along z loses the x part, and the
    // velocity keeps just its z. The last test spares a velocity that does not point into the
    // wall, as when only the shove did.
    if (const Vec3 wall = Normalized(lost); Length(lost) > 1e-4f && Dot(velocity, wall) > 0) {
        velocity = ProjectOnPlane(velocity, wall);
    }
}

void NavMeshAgent::Cross(float seconds) {
    // Kept above zero, as it is divided by below.
    const float length = std::max(Distance(crossing->from, crossing->to), kArrived);
    const float progress = crossing->progress = std::min(crossing->progress + speed * seconds / length, 1.0f);
    const float lift = kLeapHeight * length * Arch(progress);
    position = Mix(crossing->from, crossing->to, progress) + kUp * lift;
    velocity = (crossing->to - crossing->from) * (speed / length);
    if (progress < 1) return;

    if (crossing->redirected) Plan();
    crossing.reset();
}

void NavMeshAgent::PlaceTransform(float seconds) {
    Transform& transform = GetTransform();
    Vec3 newPosition = transform.Position();
    Quat newRotation = transform.Rotation();
    if (updatePosition) newPosition = position;
    if (updateRotation && Length(Flat(velocity)) > kSlowestTurning) {
        newRotation = RotateTowards(newRotation, LookRotation(Flat(velocity)), angularSpeed * seconds);
    }
    if (newPosition != transform.Position() || newRotation != transform.Rotation()) {
        transform.SetPose(newPosition, newRotation);
    }
    // Read back, because FollowTransform compares exactly and a rounded value would look like a
    // move from outside.
    placed = transform.Position();
}

}  // namespace engine
