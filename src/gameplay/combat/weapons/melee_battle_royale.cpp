/*
 * Deals the damage of a melee swing when its animation reaches the attack frame. The listener
 * takes the weapon from the character's hand and the victims from the detector, and hits each one
 * except its own parent.
 */
#include "gameplay/combat/weapons/melee_battle_royale.h"

#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(MeleeBattleRoyale);
ENGINE_TYPE(MeleeAnimationListener);

namespace {

/// A swing deals something between the weapon's roll and this.
constexpr float kSwingDamageBound = 50;

}  // namespace

float MeleeBattleRoyale::GetRandomDamage() const {
    return QuorvelExtensions::Random(damage);
}

void MeleeAnimationListener::Describe(Type<MeleeAnimationListener>& type) {
    type.Found("character", &MeleeAnimationListener::character, Where::Parents)
        .Field("characterDetector", &MeleeAnimationListener::characterDetector)
        .Field("force", &MeleeAnimationListener::force)
        .Operation("OnAttackFrame", &MeleeAnimationListener::OnAttackFrame);
}

void MeleeAnimationListener::AfterLoad() {
    const Transform* parent = GetTransform().Parent();
    // Only fills a gap: a detector set in the field is kept, and without a parent there is nowhere
    // to search.
    if (!characterDetector && parent) characterDetector = parent->GetInChildren<CharacterDetector>();
}

void MeleeAnimationListener::OnAttackFrame() {
    const Ref weapon = dynamic_cast<MeleeBattleRoyale*>(character->HeldWeapon());
    for (const auto& victim : std::vector(characterDetector->Characters())) {
        // An earlier hit in this same loop can have destroyed a victim that is still in the copy.
        if (!victim) continue;
        if (&victim->GetTransform() == GetTransform().Parent()) {
            Log::Info("stop {0}", victim->Path());
            continue;
        }
        // Rolled anew for each victim, in two draws: if the weapon's roll is 20, the second draw
        // lies between 20 and 50.
        const float damage = Random::Range(weapon->GetRandomDamage(), kSwingDamageBound);
        victim->GetCharacterHealth().Hit({.damage = damage, .position = victim->HeadTransform().Position()});
    }
}
