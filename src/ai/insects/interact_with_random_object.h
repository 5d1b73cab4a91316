#pragma once

#include "ai/behaviour/builder.h"
#include "ai/insects/ai_position_handler.h"

namespace Quorvel::Skitterden {

/// Walks to a household object of the current zone, uses it, and stays until it is let go or has had enough.
class InteractWithRandomObject final : public engine::Tracked,
                                       public std::enable_shared_from_this<InteractWithRandomObject> {
public:
    InteractWithRandomObject(engine::Object& owner, AIPositionHandler& aiPositionHandler,
                             engine::NavMeshAgent& navMeshAgent, Corvale::Hushnook::IInteractor& interactor,
                             std::string name);

    std::string Path() const override { return owner->Path() + ": " + name; }
    /// The subtree, which keeps this alive.
    engine::bt::Tree Build();
    /// Asks the object in use to let go; false when there is none, or it will not.
    bool Stop();

private:
    bool GoToInteractable();
    engine::bt::NodeStatus WaitForInteraction();
    bool Interact();
    void OnFinishedInteraction(Corvale::Hushnook::IInteractable& used, Corvale::IEffectable* user);

    engine::Ref<engine::Object> owner;
    engine::Ref<AIPositionHandler> aiPositionHandler;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<Corvale::Hushnook::IInteractor> interactor;
    std::string name;
    engine::Ref<Corvale::Hushnook::IInteractable> interactable;
};

template <class B>
struct InteractWithRandomObjectBuilderExtensions {
    B& InteractWithRandomObject(engine::Object& owner, AIPositionHandler& positions, engine::NavMeshAgent& agent,
                                Corvale::Hushnook::IInteractor& interactor,
                                std::string name = "InteractWithRandomObject") {
        return static_cast<B&>(*this).Splice(
            std::make_shared<Skitterden::InteractWithRandomObject>(owner, positions, agent, interactor, name)->Build());
    }
};

}  // namespace Quorvel::Skitterden
