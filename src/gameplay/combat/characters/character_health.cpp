/*
 * Takes hits and heals, keeps the current health and tells listeners about each change through
 * OnHit. A hit that empties the health goes on to Die, which spawns the final effects and the
 * ragdoll and raises OnDie. The colour flash runs beside this as a routine: Hit only sets a flag,
 * and the routine works the flag off.
 */
#include "gameplay/combat/characters/character_health.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(CharacterHealth);

namespace {

constexpr float kFlashFadeSeconds = 0.05f;
/// How far before the wound the push on a ragdoll is centred.
constexpr float kPushSetBack = 0.7f;
constexpr float kDefaultPushRadius = 3;

}  // namespace

void CharacterHealth::Describe(Type<CharacterHealth>& type) {
    type.Required("health", &CharacterHealth::health)
        .Field("fxScale", &CharacterHealth::fxScale)
        .Field("hitDieForce", &CharacterHealth::hitDieForce)
        .Required("bloodFx", &CharacterHealth::bloodFx)
        .Required("bloodFinalFx", &CharacterHealth::bloodFinalFx)
        .Field("ragdoll", &CharacterHealth::ragdoll)
        .Field("damageNumber", &CharacterHealth::damageNumber)
        .Field("excecuted", &CharacterHealth::excecuted)
        .Field("animator", &CharacterHealth::animator)
        .Field("damageFlashRenderers", &CharacterHealth::damageFlashRenderers)
        .Field("damageFlashColor", &CharacterHealth::damageFlashColor)
        .Field("damageFlashTime", &CharacterHealth::damageFlashTime)
        .Field("destroyBodyWhenDied", &CharacterHealth::destroyBodyWhenDied)
        .Field("AimedTransform", &CharacterHealth::aimedTransform)
        .Operation("Heal", &CharacterHealth::Heal);
}

// The two lists are filled in step, so that colors[i] belongs to materials[i]; FadeBack relies on
// that.
void CharacterHealth::OnCreate() {
    for (const auto& renderer : damageFlashRenderers) {
        for (const auto& material : renderer->Materials()) {
            materials.push_back(material);
            colors.push_back(material->GetColor());
        }
    }
    currentHealth = health;
}

void CharacterHealth::OnDisable() {
    if (tinted) FadeBack();
}

void CharacterHealth::Hit(const HitArgument& argument) {
    // This also keeps Die from running twice when several hits land after the health is gone.
    if (!IsAlive()) return;
    wasHit = true;
    // A flash that is already running sees wasHit by itself, so a second one is not started over
    // the same materials.
    if (!flash.IsRunning()) flash = Run(Flash());
    SimplePool::Spawn(*bloodFx, argument.position, LookRotation(argument.normal.value_or(Vec3())))
        .GetTransform()
        .SetLocalScale(fxScale);

    // An invincible target still flashes, bleeds and reports the hit with its full damage; only
    // the health stays as it is.
    if (invincible) {
        OnHit.Raise(*this, argument);
        return;
    }
    // The health stops at zero but the event carries the whole damage: 50 against 30 left gives 0
    // and reports 50.
    currentHealth = std::max(currentHealth - argument.damage, 0.0f);
    OnHit.Raise(*this, argument);
    // Asked again after the listeners have run, so one that heals during OnHit can still prevent
    // the death.
    if (!IsAlive()) {
        Die(argument);
    } else if (damageNumber) {
        damageNumber->Spawn(argument.position, argument.damage);
    }
}

// Works on the dead as well, which is how the player is revived. Healing 25 is reported as a
// damage of -25.
void CharacterHealth::Heal(int heal) {
    currentHealth += heal;
    OnHit.Raise(*this, {.damage = -static_cast<float>(heal)});
}

void CharacterHealth::SetBonusHealth(float value) {
    bonusHealth = value;
    health += value;
    currentHealth += value;
    OnHit.Raise(*this, {.damage = -value});
}

void CharacterHealth::Die(const HitArgument& hit) {
    if (excecuted) excecuted->Spawn(hit.position, "Executed");
    // The splash faces along the surface normal, or along the shot if there is no normal.
    SimplePool::Spawn(*bloodFinalFx, hit.position, LookRotation(hit.normal.value_or(hit.direction.value_or(Vec3()))));
    if (destroyBodyWhenDied) Destroy(GetObject());
    OnDie.Raise({this, hit, ragdoll ? &ThrowRagdoll(hit) : nullptr});
}

Ragdoll& CharacterHealth::ThrowRagdoll(const HitArgument& hit) {
    Ragdoll& body = Instantiate(*ragdoll, {Position(), GetTransform().Rotation()});
    body.ActivateRagdoll(animator);
    const Vec3 direction = hit.direction.value_or(Vec3());
    // The centre lies 0.7 back along the shot: for a wound at z = 5 and a direction of +z it is at
    // 4.3. A hit without a direction gives a force of zero.
    body.AddForceAtPosition(direction * hitDieForce * hit.impulse.value_or(1), hit.position - direction * kPushSetBack,
                            hit.radius.value_or(kDefaultPushRadius));
    return body;
}

Routine CharacterHealth::Flash() {
    // Reading the flag clears it, so hits during a round add one more round in all, however many
    // they are. With the default time a round lasts 0.2 + 0.05 seconds.
    while (std::exchange(wasHit, false)) {
        for (const auto& material : materials) TweenColor(material, damageFlashColor, kFlashFadeSeconds);
        tinted = true;
        co_await Seconds(damageFlashTime);
        FadeBack();
        // The fade has to finish before the next round tints the same materials again.
        co_await Seconds(kFlashFadeSeconds);
    }
}

void CharacterHealth::FadeBack() {
    tinted = false;
    for (std::size_t i = 0; i < materials.size(); ++i) TweenColor(materials[i], colors[i], kFlashFadeSeconds);
}
