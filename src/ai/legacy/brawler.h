#pragma once

// What the fish, the ogre and the zombie have in common.

#include "ai/legacy/patrol.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/combat/sensing/character_detector.h"

namespace Tidewrack {

/// A monster that walks up to people and strikes all who are in reach. `Base` is its kind of character.
template <class Base>
class Brawler : public Base, public IMonster {
public:
    static void Describe(engine::Type<Brawler>& type) {
        type.template Base<Base>()
            .Field("dampLocomotion", &Brawler::dampLocomotion)
            .Field("attackImpulse", &Brawler::attackImpulse)
            .Field("damage", &Brawler::damage)
            .Required("damageChangedEvent", &Brawler::damageChangedEvent)
            .Found("navMeshAgent", &Brawler::navMeshAgent)
            .Found("characterDetector", &Brawler::characterDetector, engine::Where::Children)
            .Operation("KillAllInRange", &Brawler::KillAllInRange);
    }

    engine::NavMeshAgent* GetNavMeshAgent() const override { return navMeshAgent; }
    CharacterDetector& GetCharacterDetector() const { return *characterDetector; }

    /// However far off they stand: the detector alone decides.
    void KillAllInRange() {
        for (const auto& victim : std::vector(characterDetector->Characters())) {
            if (!victim) continue;
            HitArgument blow{
                .damage = damage, .position = victim->HeadTransform().Position(), .impulse = attackImpulse};
            Aim(blow, *victim);
            victim->GetCharacterHealth().Hit(blow);
        }
    }

protected:
    void OnCreate() override {
        navMeshAgent->SetUpdateRotation(true);
        this->GetCharacterHealth().OnHit.Add(this, &Brawler::OnHit);
        damageChangedEvent->Register(this, [this](float value) { damage = value; });
        Base::OnCreate();
    }

    virtual void OnHit() = 0;

    /// A swipe to its left, unless a kind says otherwise.
    virtual void Aim(HitArgument& blow, const Character& /*victim*/) const {
        blow.direction = -this->GetTransform().Right();
        blow.source = this->GetObject();
    }

    float SqrSpeed() const { return engine::SqrLength(navMeshAgent->Velocity()); }

    float dampLocomotion = 0.15f;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<CharacterDetector> characterDetector;

private:
    float attackImpulse = 0;
    float damage = 100;
    engine::Ref<engine::FloatEvent> damageChangedEvent;
};

}  // namespace Tidewrack
