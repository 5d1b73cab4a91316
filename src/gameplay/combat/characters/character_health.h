#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/damage_number.h"
#include "gameplay/combat/characters/ragdoll.h"
#include "gameplay/combat/target.h"

/// The game's one damage model: it turns hits into damage, a flash, a splash and a number, and at zero into a death.
/// Heals and bonuses travel on `OnHit` too, as negative damage.
class CharacterHealth final : public TargetComponent {
public:
    struct DieArgs {
        engine::Ref<CharacterHealth> characterHealth;
        HitArgument hit;
        engine::Ref<Ragdoll> ragdoll;  ///< If it has one.
    };

    static void Describe(engine::Type<CharacterHealth>& type);

    engine::Transform& AimedTransform() const override { return aimedTransform ? *aimedTransform : GetTransform(); }
    /// The dead ignore it.
    void Hit(const HitArgument& argument) override;
    /// Not capped at the maximum.
    void Heal(int heal);

    /// The maximum.
    float Health() const { return health; }
    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value) { currentHealth = value; }
    bool IsAlive() const { return currentHealth > 0; }
    float BonusHealth() const { return bonusHealth; }
    /// Adds `value` to the maximum and the current health. An earlier bonus is not taken back.
    void SetBonusHealth(float value);
    bool Invincible() const { return invincible; }
    void SetInvincible(bool value) { invincible = value; }
    /// The template.
    Ragdoll* GetRagdoll() const { return ragdoll; }
    void SetRagdoll(engine::Ref<Ragdoll> value) { ragdoll = value; }

    engine::Event<CharacterHealth&, const HitArgument&> OnHit;
    engine::Event<const DieArgs&> OnDie;

private:
    void OnCreate() override;
    /// A flash that is cut short must not leave its colour behind.
    void OnDisable() override;
    void Die(const HitArgument& hit);
    Ragdoll& ThrowRagdoll(const HitArgument& hit);
    engine::Routine Flash();
    void FadeBack();

    float health = 0;
    float fxScale = 1;
    float hitDieForce = 1;
    engine::Ref<engine::ParticleSystem> bloodFx;
    engine::Ref<engine::ParticleSystem> bloodFinalFx;
    engine::Ref<Ragdoll> ragdoll;
    engine::Ref<engine::DamageNumber> damageNumber;
    engine::Ref<engine::DamageNumber> excecuted;
    engine::Ref<engine::Animator> animator;  ///< The model that the ragdoll replaces.
    std::vector<engine::Ref<engine::MeshRenderer>> damageFlashRenderers;
    engine::Color damageFlashColor{1, 0, 0, 1};
    float damageFlashTime = 0.2f;
    bool destroyBodyWhenDied = true;
    engine::Ref<engine::Transform> aimedTransform;

    bool wasHit = false;
    bool tinted = false;
    engine::RoutineHandle flash;
    std::vector<engine::Ref<engine::Material>> materials;
    std::vector<engine::Color> colors;  ///< What `materials` go back to after a flash.
    float bonusHealth = 0;
    float currentHealth = 0;
    bool invincible = false;
};
