/*
 * Supplies the parts of an interactor that don't depend on how objects are found: the detection
 * flag, the body and access to its own object. A subclass still has to provide Interactables.
 */
#pragma once

#include "ai/interaction/interaction.h"

/// An interactor whose body is the effectable on its own object.
class InteractorBase : public engine::Component, public Corvale::Hushnook::IInteractor {
public:
    bool CanDetect() const override { return canDetect; }
    void SetCanDetect(bool value) override { canDetect = value; }
    Corvale::IEffectable* GetEffectable() const override { return effectable; }
    engine::Object& GetObject() const final { return Component::GetObject(); }
    engine::Transform& GetTransform() const final { return Component::GetTransform(); }

protected:
    // An override has to call this, or the effectable stays null and a ride finds no body to take.
    void OnCreate() override { SetEffectable(Get<Corvale::IEffectable>()); }
    void SetEffectable(Corvale::IEffectable* value) { effectable = value; }

private:
    bool canDetect = false;
    engine::Ref<Corvale::IEffectable> effectable;
};
