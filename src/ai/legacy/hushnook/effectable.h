#pragma once

#include "ai/interaction/effector.h"
#include "ai/legacy/hushnook/character.h"

namespace Corvale {

/// Lends a hide-and-seek character's body to household objects. It cannot be caught meanwhile.
class Effectable : public engine::Component, public virtual IEffectable {
public:
    static void Describe(engine::Type<Effectable>& type);

    engine::Transform& Owner() const override { return character->GetTransform(); }
    engine::Transform& MovedTransform() const override { return Owner(); }
    bool IsInteracting() const override { return isInteracting; }
    Effector* GetEffector() const override { return effector; }
    void StartBlockMover(Effector& used) override;
    void EndBlockMover() override;

    void StartHide(Effector&) { character->SetCanDie(false); }
    void EndHide() { character->SetCanDie(true); }
    /// For the player: tags the used object's colliders that a following camera should see through, or untags them.
    void SetTag(bool toNewtag = false);

private:
    engine::Ref<Hushnook::Character> character;
    engine::Ref<Effector> effector;
    bool isInteracting = false;
};

namespace Hushnook {

/// A body that the hide-and-seek box takes inside. Whoever uses the box supplies one.
class IHider : public virtual IEffectable {
public:
    virtual void StartHide() = 0;
    virtual void EndHide() = 0;

protected:
    ~IHider() = default;
};

}  // namespace Hushnook

}  // namespace Corvale
