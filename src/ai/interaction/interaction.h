#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

// The contract between household objects and their users. A user is described twice: by an interactor, which finds
// the objects within reach, and by an effectable, the body that an object then moves or hides.

class Effector;

namespace Corvale {

/// A body that a household object can take over.
class IEffectable {
public:
    /// The character that the body belongs to.
    virtual engine::Transform& Owner() const = 0;
    /// The transform that an object moves, which need not be that of the effectable's own object.
    virtual engine::Transform& MovedTransform() const = 0;
    virtual bool IsInteracting() const = 0;
    /// The object in use, or null.
    virtual Effector* GetEffector() const = 0;
    /// Keeps the body from moving by itself until `EndBlockMover`.
    virtual void StartBlockMover(Effector& effector) = 0;
    virtual void EndBlockMover() = 0;

protected:
    ~IEffectable() = default;
};

namespace Hushnook {

class IInteractor;

/// Something that can be used.
class IInteractable {
public:
    using FinishedEvent = engine::Event<IInteractable&, IEffectable*>;

    virtual bool Exist() const { return !GetObject().IsDying(); }
    /// True for the hide-and-seek box alone.
    virtual bool IsHidebox() const { return false; }
    virtual engine::Object& GetObject() const = 0;
    virtual bool CanInteract() const = 0;
    /// True when the use is accepted. A shot has no interactor.
    virtual bool Interact(IInteractor* interactor) = 0;
    /// A use has ended, with its user if it had one.
    virtual FinishedEvent& FinishedInteraction() = 0;
    virtual void Glow(bool isGlow) = 0;

protected:
    ~IInteractable() = default;
};

/// Finds what a character could use now.
class IInteractor {
public:
    /// The objects within reach, the focused one first.
    virtual const std::vector<engine::Ref<IInteractable>>& Interactables() = 0;
    virtual bool CanDetect() const = 0;
    virtual void SetCanDetect(bool value) = 0;
    virtual IEffectable* GetEffectable() const = 0;
    virtual engine::Object& GetObject() const = 0;
    virtual engine::Transform& GetTransform() const = 0;

    bool Reaches(const IInteractable* interactable) {
        const auto& list = Interactables();
        return interactable && std::find(list.begin(), list.end(), interactable) != list.end();
    }

protected:
    ~IInteractor() = default;
};

}  // namespace Hushnook
}  // namespace Corvale

namespace Quorvel::Skitterden {

/// A body that a hide box takes inside.
class IHider : public virtual Corvale::IEffectable {
public:
    virtual engine::Object& GetObject() const = 0;

protected:
    ~IHider() = default;
};

}  // namespace Quorvel::Skitterden
