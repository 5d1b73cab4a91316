/*
 * Builds a subtree that sends an agent to a random household object, has it use the object and
 * waits for the use to end. The steps share `interactable`: GoToInteractable sets it, the next two
 * work on it, and OnFinishedInteraction clears it, which tells the tree that the use is over. A
 * failure in one of the first three steps ends the sequence.
 */
#include "ai/insects/interact_with_random_object.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "gameplay/flow/nav_mesh_utils.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Corvale::Hushnook;
using namespace Tidewrack::BT;
using bt::NodeStatus;

constexpr float kShortestUse = 30;
constexpr float kLongestUse = 50;
// Squared metres, so about 0.32 m left to go.
constexpr float kSqrArrived = 0.1f;

InteractWithRandomObject::InteractWithRandomObject(Object& owner, AIPositionHandler& aiPositionHandler,
                                                   NavMeshAgent& navMeshAgent, IInteractor& interactor,
                                                   std::string name)
    : owner(owner),
      aiPositionHandler(aiPositionHandler),
      navMeshAgent(navMeshAgent),
      interactor(interactor),
      name(std::move(name)) {}

bt::Tree InteractWithRandomObject::Build() {
    // This object must already be owned by a shared_ptr, or this call throws. The time of use, 30
    // to 50 s, is drawn once while building and stays the same if the tree runs again. After
    // "Stop" the branch sleeps and does not succeed, so the wait ends when the interaction has
    // really finished, not when it was asked to.
    const auto self = shared_from_this();
    // clang-format off
    return Builder<>(*owner)
        .Sequence()
            .Do("Go to interactable", [self] { return SucceedIf(self->GoToInteractable()); })
            .Do("Wait for interaction", [self] { return self->WaitForInteraction(); })
            .Do("Interact", [self] { return SucceedIf(self->Interact()); })
            .SelectorParallel()
                .Sequence()
                    .WaitTime("Wait", Random::Range(kShortestUse, kLongestUse))
                    .Do("Stop", [self] { self->Stop(); return NodeStatus::Success; })
                    .Do("Sleep", [] { return NodeStatus::Continue; })
                .End()
                .Do("Wait for Interaction Finished", [self] { return ContinueWhile(self->interactable != nullptr); })
            .End()
        .End()
        .Build();
    // clang-format on
}

bool InteractWithRandomObject::Stop() {
    Effector* effector = interactor->GetEffectable()->GetEffector();
    return effector && effector->Stop();
}

bool InteractWithRandomObject::GoToInteractable() {
    interactable = aiPositionHandler->GetRandomInteractable();
    if (!interactable) return false;

    const auto point = Tidewrack::NavMeshUtils::Search(interactable->GetObject().GetTransform().Position());
    if (!point || interactor->GetEffectable()->IsInteracting()) {
        Log::Error("{}: {}", navMeshAgent->Path(), point ? "Not on navmesh" : "not found");
        return false;
    }
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(*point);
    return true;
}

NodeStatus InteractWithRandomObject::WaitForInteraction() {
    // Reach is tested before distance, so arriving within reach succeeds. An agent that has
    // arrived and still cannot reach the object fails, where it would otherwise wait without end.
    if (interactor->Reaches(interactable)) return NodeStatus::Success;
    return Tidewrack::SqrDistanceLeft(*navMeshAgent) > kSqrArrived ? NodeStatus::Continue : NodeStatus::Failure;
}

bool InteractWithRandomObject::Interact() {
    if (!interactable->Interact(interactor)) return false;
    // Added only once the use has begun, so a refused attempt leaves no listener behind.
    interactable->FinishedInteraction().Add(this, &InteractWithRandomObject::OnFinishedInteraction);
    return true;
}

void InteractWithRandomObject::OnFinishedInteraction(IInteractable& used, Corvale::IEffectable* user) {
    // The object may report the end of someone else's use; only this interactor's own, with the
    // current object, counts.
    if (user != interactor->GetEffectable() || interactable != &used) return;
    used.FinishedInteraction().Remove(this);
    interactable = nullptr;
}

}  // namespace Quorvel::Skitterden
