// What goes with a zombie: the receivers of its animations' events, its ragdoll, and the trigger that raises it.

#include "ai/legacy/zombie.h"
#include "engine/physics/character_controller.h"

namespace Tidewrack {

using namespace engine;

// Connects a zombie's animator with its logic and its surroundings. Animation events and state
// exits reach the listener, which passes them on: the end of rising lets the zombie hunt, the
// strike kills those in range, and the end of the attack starts its recovery. On death the ragdoll
// sets off the animation and waits for DeathMessage before it swaps itself in. The triggerer works
// apart from these and calls RiseUp on a list of zombies.
class ZombieAnimationListener final : public Component {
public:
    static void Describe(Type<ZombieAnimationListener>& type) {
        type.Found("zombie", &ZombieAnimationListener::zombie, Where::Parents)
            .Required("riseFx", &ZombieAnimationListener::riseFx)
            .Operation("RiseAll", &ZombieAnimationListener::RiseAll)
            .Operation("OnIdle", &ZombieAnimationListener::OnIdle)
            .Operation("OnDeath", &ZombieAnimationListener::OnDeath)
            .Operation("OnAttack", &ZombieAnimationListener::OnAttack)
            .Operation("OnAttackFinished", &ZombieAnimationListener::OnAttackFinished);
    }

    // Raises no one, whatever its name says: it stops the rising effect.
    void RiseAll() { riseFx->Stop(); }
    void OnIdle() { zombie->SetIsRisen(true); }
    void OnDeath() { DeathMessage.Raise(); }
    void OnAttack() { zombie->KillAllInRange(); }
    void OnAttackFinished() { zombie->OnAttackFinished(); }

    Event<> DeathMessage;

private:
    Ref<Zombie> zombie;
    Ref<ParticleSystem> riseFx;
};

class ZombieAttackFinished final : public StateBehaviour {
    void OnStateExit(Animator& animator) override {
        // Looked up on the first exit and kept for later ones.
        if (!zombieAnimationListener) zombieAnimationListener = animator.Get<ZombieAnimationListener>();
        zombieAnimationListener->OnAttackFinished();
    }

    Ref<ZombieAnimationListener> zombieAnimationListener;
};

class ZombieRiseAnimationEnded final : public StateBehaviour {
    void OnStateExit(Animator& animator) override { animator.Require<ZombieAnimationListener>().OnIdle(); }
};

/// Waits for the dying animation before it takes the model's place, and then stays.
class ZombieRagdoll final : public Ragdoll {
public:
    void ActivateRagdoll(Ref<Animator> animator) override {
        GetObject().SetActive(false);
        animator->SetTrigger("HitDie");
        // The animator is captured by value because the handler runs after this method has
        // returned.
        animator->Require<ZombieAnimationListener>().DeathMessage.AddOnce(this, [this, animator] {
            GetObject().SetActive(true);
            animator->GetObject().SetActive(false);
        });
    }

private:
    void OnCreate() override {}
};

/// Raises its zombies one after another when someone walks in, and is then gone.
class ZombieRiseUpTriggerer final : public Component, public TriggerListener {
public:
    static void Describe(Type<ZombieRiseUpTriggerer>& type) {
        type.Required("zombies", &ZombieRiseUpTriggerer::zombies);
    }

private:
    static constexpr float kSecondsApart = 0.3f;

    void OnTriggerEnter(Collider& other) override {
        // The cast is tested first, so that other colliders do not use up the single trigger.
        if (dynamic_cast<CharacterController*>(&other) && !std::exchange(isTriggered, true)) Run(RaiseAll());
    }

    Routine RaiseAll() {
        // Three zombies rise at about 0, 0.3 and 0.6 s, and the object goes at 0.9 s. A null entry
        // still takes its 0.3 s. The loop keeps its place in the vector across the waits, so the
        // vector must not change meanwhile.
        for (const Ref<Zombie>& zombie : zombies) {
            if (zombie) zombie->RiseUp();
            co_await Seconds(kSecondsApart);
        }
        Destroy(GetObject());
    }

    std::vector<Ref<Zombie>> zombies;
    bool isTriggered = false;
};

ENGINE_TYPE(ZombieAnimationListener);
ENGINE_TYPE(ZombieAttackFinished);
ENGINE_TYPE(ZombieRiseAnimationEnded);
ENGINE_TYPE(ZombieRagdoll);
ENGINE_TYPE(ZombieRiseUpTriggerer);

}  // namespace Tidewrack
