/*
 * Tells a character which usable things it can reach, and raises events as they come within reach
 * or drop out of it. The trigger callbacks decide what is near, and a timed retest in FixedUpdate
 * sorts those things into clear and blocked. A thing in the trigger list is either blocked or has
 * been announced, and the end events rely on this, so a move between the lists must go with its
 * event.
 */
#include "ai/interaction/interactable_event.h"
#include "ai/legacy/hushnook/character.h"

namespace Corvale::Hushnook {

using namespace engine;

/// Reaches the usable objects that are inside its trigger and in its line of sight.
class Interactor final : public InteractorBase, public TriggerListener {
public:
    using List = std::vector<Ref<IInteractable>>;

    static void Describe(Type<Interactor>& type) {
        type.Required("rootMiddleTransform", &Interactor::rootMiddleTransform);
    }

    const List& Interactables() override { return _interactablesChecked; }
    Character& GetCharacter() const { return *character; }

private:
    // FixedUpdate skips while the difference is 10 or less, so after a retest at frame 100 the
    // next comes at frame 111 at the earliest.
    static constexpr int RaycastFrameInterval = 10;

    void OnCreate() override {
        InteractorBase::OnCreate();
        character = GetInParents<Character>();
        // The inverted mask lets every layer but these three block the line, so shooters, enemies
        // and other interactables do not hide a thing.
        _layer = {~LayerMask::Of({"Shooter", "Interactable", "Enemy"}).bits};
    }

    bool IsClear(IInteractable* interactable, Vec3 origin) const {
        if (!interactable || !interactable->Exist() || !interactable->CanInteract()) return false;
        // The line ends one kUp above the thing's position, since a line to a position on the
        // floor could hit the floor itself.
        return !Physics::Linecast(origin, interactable->GetObject().GetTransform().Position() + kUp, _layer,
                                  Triggers::Ignore);
    }

    void OnTriggerEnter(Collider& other) override {
        const Ref<IInteractable> interactable = other.Get<IInteractable>();
        // Its body's other colliders, and a trigger that is switched back on, tell of the same thing again.
        if (!interactable || Has(_interactablesInTriggerCollider, interactable)) return;
        _interactablesInTriggerCollider.push_back(interactable);
        if (!CanDetect() || !IsClear(interactable, character->RootMiddleTransform->Position())) {
            _interactablesBlocked.push_back(interactable);
            return;
        }
        _interactablesChecked.push_back(interactable);
        InteractableEvent::OnInteractable().Raise({*this, *interactable});
    }

    void OnTriggerExit(Collider& other) override {
        const Ref<IInteractable> interactable = other.Get<IInteractable>();
        if (!interactable || std::erase(_interactablesInTriggerCollider, interactable) == 0) return;
        std::erase(_interactablesChecked, interactable);
        // A blocked thing has had no start event, or has had its end event already, so it is
        // dropped without another.
        if (std::erase(_interactablesBlocked, interactable) == 0) TellEnded(interactable);
    }

    void FixedUpdate() override {
        if (_interactablesInTriggerCollider.empty()) {
            _interactablesChecked.clear();
            return;
        }
        if (Time::Frame() - _lastRaycastFrame <= RaycastFrameInterval) return;
        _lastRaycastFrame = Time::Frame();
        _interactablesChecked.clear();
        // Loops over a copy, because an event raised by Retest may run code that changes the
        // trigger list.
        for (const Ref<IInteractable>& interactable : List(_interactablesInTriggerCollider)) Retest(interactable);
    }

    void Retest(Ref<IInteractable> interactable) {
        if (IsClear(interactable, rootMiddleTransform->Position())) {
            _interactablesChecked.push_back(interactable);
            // Only a thing that comes out of the blocked list is announced, so one that stays
            // clear raises nothing on later retests.
            if (std::erase(_interactablesBlocked, interactable)) {
                InteractableEvent::OnInteractable().Raise({*this, *interactable});
            }
        } else if (!Has(_interactablesBlocked, interactable)) {
            _interactablesBlocked.push_back(interactable);
            TellEnded(interactable);
        }
    }

    void OnDisable() override {
        // The list is emptied before the events go out, so a listener that reads Interactables
        // finds nothing left in it.
        for (const Ref<IInteractable>& interactable : std::exchange(_interactablesChecked, {})) TellEnded(interactable);
        _interactablesInTriggerCollider.clear();
        _interactablesBlocked.clear();
    }

    void TellEnded(IInteractable* interactable) {
        if (interactable) InteractableEvent::OnInteractableEnded().Raise({*this, *interactable});
    }

    static bool Has(const List& list, Ref<IInteractable> item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    Ref<Transform> rootMiddleTransform;

    Ref<Character> character;
    List _interactablesInTriggerCollider;
    List _interactablesBlocked;  ///< Inside, but hidden or not usable.
    List _interactablesChecked;  ///< Inside and clear.
    std::int64_t _lastRaycastFrame = 0;
    LayerMask _layer;
};

ENGINE_TYPE(Interactor);

}  // namespace Corvale::Hushnook
