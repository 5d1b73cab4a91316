#pragma once

#include <functional>

#include "ai/interaction/interaction.h"
#include "ai/interaction/tutorial_object.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "gameplay/combat/target.h"

/// A household object that characters can use. A shot uses it too, with no user.
class Effector : public TargetComponent, public Corvale::Hushnook::IInteractable {
public:
    /// Each name is the preference that counts the hinted uses of all rides of that kind.
    enum class TutorialKey { TRAIN, SLIDE, FERRIS, TRAMPOLINE };

    static void Describe(engine::Type<Effector>& type);

    engine::Object& GetObject() const final { return Component::GetObject(); }
    void Hit(const HitArgument&) override { Interact(nullptr); }
    FinishedEvent& FinishedInteraction() final { return finishedInteraction; }

    virtual void StartEffect() = 0;
    virtual void EndEffect() = 0;
    /// Asks it to let its user go at once; false when it will not.
    virtual bool Stop() { return false; }

    const std::vector<engine::Ref<engine::Collider>>& ColliderIgnoreCamera() const { return colliderIgnoreCamera; }

protected:
    void OnCreate() override {}
    void Start() override { CheckToShowTutorial(); }
    /// Ends the use of `effectable`, and forgets it.
    virtual void EndMoverAndClearEffectable();
    /// Ends the use of any body, and leaves `effectable` as it is.
    virtual void EndMoverAndClearEffectable(Corvale::IEffectable* currentEffectable);

    static bool IsDead(const Corvale::IEffectable& user);
    /// Makes `target` a child of `parent` and hops it to `des`, in a puff of smoke.
    void BringIn(engine::Transform& target, engine::Transform* parent, const engine::Transform& des, bool isLocal,
                 std::function<void()> callback = {});
    void SpawnFxSmoke(const engine::Transform& target) const;
    /// Shows the hint, unless rides of its kind have been used often enough.
    void CheckToShowTutorial();
    /// Hides the hint, and counts the use if it was showing.
    void InteractTutorial();

    engine::Ref<engine::Outline> outline;
    engine::Ref<Corvale::IEffectable> effectable;  ///< The current user.

private:
    engine::Ref<engine::ParticleSystem> fxPrefab;
    float fxScale = 10;
    std::vector<engine::Ref<engine::Collider>> colliderIgnoreCamera;
    engine::Ref<Corvale::Hushnook::TutorialObject> tutorialObject;
    TutorialKey tutorialKey = TutorialKey::TRAIN;
    int numberDisableTutorial = 3;
    bool isBeginTutorial = false;  ///< The hint always comes back, and no use is counted.

    FinishedEvent finishedInteraction;
};
