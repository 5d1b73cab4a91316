/*
 * Flees from a threat in short dashes, sometimes into a household object, until enough time has
 * passed without a hit or the threat close by. OnUpdate first renews that deadline, then lets a
 * dash run to its end, and after that tries to hide, leaves a hiding place, finishes or picks the
 * next dash. `interactable` is a hiding place still to be tried, while `interacting` means that
 * one is in use. OnStart and OnExit belong together, as they add and remove the hit listener.
 */
#include "ai/insects/run_away.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Corvale::Hushnook;
using bt::NodeStatus;
using QuorvelExtensions::GetVectorFromAngle;
using Tidewrack::NavMeshUtils::ClosestOnNavMesh;

namespace {

constexpr float kShortestDash = 3;
constexpr float kLongestDash = 6;
constexpr float kHidingChance = 0.3f;
constexpr float kProbeLength = 2.5f;

// Degrees off the straight way from the threat: the first are tried in random order, then the wide ones in turn.
constexpr std::array<float, 8> AllAngles{0, 0, 15, -15, 30, -30, 45, -45};
constexpr std::array<float, 6> kWideAngles{60, -60, 75, -75, 90, -90};
constexpr int kCorneredAngle = 60;

}  // namespace

RunAway::RunAway(AIPositionHandler& aiPositionHandler, Tidewrack::BT::ISeekData& seekData, NavMeshAgent& navMeshAgent,
                 float arriveDistance, bool shouldStopOnEnd, IInteractor* interactor, float runTime)
    : NavMeshAction(navMeshAgent, arriveDistance, shouldStopOnEnd),
      aiPositionHandler(aiPositionHandler),
      seekData(seekData),
      interactor(interactor),
      runTime(runTime) {}

void RunAway::OnStart() {
    positionSet = false;
    safeTime = Time::Now() + runTime;
    seekData.Owner().GetCharacterHealth().OnHit.Add(this, [this] { wasHit = true; });
}

void RunAway::OnExit() {
    NavMeshAction::OnExit();
    positionSet = false;
    LeaveHidingPlace();
    seekData.Owner().GetCharacterHealth().OnHit.Remove(this);
}

NodeStatus RunAway::OnUpdate() {
    if (!seekData.Target()) {
        Stop();
        return NodeStatus::Success;
    }
    const Vec3 threat = seekData.Target()->Position();
    // Comes before the early return, so that a hit or a near threat in the middle of a dash counts
    // too.
    RefreshSafeTime(threat);
    // `interacting` lets the update through even if the agent does not count as arrived, or a
    // hidden insect might not get to the branch that leaves.
    if (positionSet && !HasArrived() && !interacting) return NodeStatus::Continue;

    const bool safe = Time::Now() > safeTime;
    if (interactable && interactor) {
        TryToHide();
    } else if (interacting) {
        if (safe && LeaveHidingPlace()) interacting = false;
    } else if (!Body() || !Body()->IsInteracting()) {
        if (safe) {
            Log::Info("Success {0}", navMeshAgent->Path());
            return NodeStatus::Success;
        }
        ChooseDestination(threat);
    }
    return NodeStatus::Continue;
}

void RunAway::RefreshSafeTime(Vec3 threat) {
    // A squared distance against a plain one: 15 means within about 3.9 m.
    const bool near = SqrDistance(threat, navMeshAgent->GetTransform().Position()) <= seekData.MaxDistance();
    // The flag is read and cleared on the left of `||`, so it is used up even when the threat is
    // near as well. With a `runTime` of 5, a hit at 12 s means no safety until after 17 s.
    if (std::exchange(wasHit, false) || near) safeTime = Time::Now() + runTime;
}

void RunAway::ChooseDestination(Vec3 threat) {
    const Vec3 own = navMeshAgent->GetTransform().Position();
    const Vec3 direction = FindDirection(threat);
    positionSet = true;
    // FindDirection gives zero for a disabled agent; a random place in the current zone takes the
    // dash's place.
    if (direction == Vec3(0)) {
        SetDestination(ClosestOnNavMesh(aiPositionHandler->GetRandomPosition(), own));
        return;
    }

    Vec3 point = own + direction * Random::Range(kShortestDash, kLongestDash);
    // With an interactor, about three dashes in ten aim for a hiding place. If the zone has no
    // object to offer, the ordinary dash stands.
    if (interactor && Random::Value() < kHidingChance) {
        interactable = aiPositionHandler->GetRandomInteractable();
        if (interactable) point = interactable->GetObject().GetTransform().Position();
    }
    SetDestination(ClosestOnNavMesh(point));
}

Vec3 RunAway::FindDirection(Vec3 threat) const {
    if (!navMeshAgent->IsEnabled()) return Vec3(0);
    const Vec3 own = navMeshAgent->GetTransform().Position();
    const float away = QuorvelExtensions::GetAngleFromVector(own - threat);
    const auto isFree = [&](float offset) {
        return !NavMesh::Raycast(own, own + GetVectorFromAngle(away + offset) * kProbeLength);
    };

    auto untried = AllAngles;
    // Draws without repeats: a blocked angle is overwritten by the last untried one and the range
    // shrinks. If index 2 (15 degrees) is blocked with 8 left, it takes over -45, and the next
    // draw is among the first 7. As 0 is listed twice, straight away has two chances in eight on
    // the first draw.
    for (int left = std::ssize(untried); left > 0; --left) {
        float& offset = untried[Random::Range(0, left)];
        if (isFree(offset)) return GetVectorFromAngle(away + offset);
        offset = untried[left - 1];
    }
    for (const float offset : kWideAngles) {
        if (isFree(offset)) return GetVectorFromAngle(away + offset);
    }
    // Every probe was blocked, so it takes a whole-degree offset from -60 to 59 without probing;
    // ChooseDestination then looks for the mesh near the resulting point.
    return GetVectorFromAngle(away + Random::Range(-kCorneredAngle, kCorneredAngle));
}

void RunAway::TryToHide() {
    // Cleared before the attempt, so a place is tried once; after a refusal the next update
    // carries on without it.
    IInteractable* place = std::exchange(interactable, nullptr);
    if (!interactor->Reaches(place) || !place->Interact(interactor)) return;
    interacting = true;
    place->FinishedInteraction().Add(this, [this](IInteractable& used, Corvale::IEffectable* user) {
        // Someone else may finish with the same object; only this insect's own use counts.
        if (user != Body()) return;
        interacting = false;
        used.FinishedInteraction().Remove(this);
    });
}

// False without a body or an effector, in which case OnUpdate keeps `interacting` and asks again.
bool RunAway::LeaveHidingPlace() {
    Effector* effector = Body() ? Body()->GetEffector() : nullptr;
    if (effector) effector->Stop();
    return effector;
}

}  // namespace Quorvel::Skitterden
