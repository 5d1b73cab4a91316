/*
 * Keeps the last reported health in `health` and `maxHealth` and redraws from them in each late
 * update. Hits on the announced player arrive through `OnHit` and reach `UpdateHealth`, which
 * picks an effect and stores the values. The bar's divisor creeps towards a new maximum, until
 * `ReadPlayer` or a level start snaps it.
 */
#include "ui/hud/ui_heart.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(UIHeart);

namespace {

constexpr float kMaxHealthPerSecond = 30;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 4;

}  // namespace

void UIHeart::Describe(Type<UIHeart>& type) {
    type.Required("textHeart", &UIHeart::textHeart)
        .Required("imgHeart", &UIHeart::imgHeart)
        .Required("rectHeart", &UIHeart::rectHeart)
        .Required("healFx", &UIHeart::healFx)
        .Required("playerEvent", &UIHeart::playerEvent)
        .Required("levelStarted", &UIHeart::levelStarted)
        .Operation("DoDamage", &UIHeart::DoDamage)
        .Operation("Heal", &UIHeart::Heal);
}

void UIHeart::OnCreate() {
    playerEvent->Register(this, &UIHeart::OnPlayerEvent);
    levelStarted->Register(this, &UIHeart::OnLevelStarted);
}

void UIHeart::OnEnable() {
    if (!playerInGame) return;
    ReadPlayer();
    Show();
}

void UIHeart::OnPlayerEvent(Ref<Character> character) {
    playerInGame = character;
    character->GetCharacterHealth().OnHit.Add(this, &UIHeart::OnHealthChange);
    ReadPlayer();
}

void UIHeart::ReadPlayer() {
    const CharacterHealth& actual = playerInGame->GetCharacterHealth();
    currentHealth = health = RoundToInt(actual.CurrentHealth());
    currentMaxHealth = maxHealth = RoundToInt(actual.Health());
}

void UIHeart::OnHealthChange(CharacterHealth& changed, const HitArgument&) {
    UpdateHealth(changed.CurrentHealth(), changed.Health());
}

void UIHeart::UpdateHealth(float newHealth, float newMaxHealth) {
    // The comparison needs the rounded value stored last, so it comes before the new one is
    // stored. An equal value plays no effect.
    if (newHealth < health) {
        DoDamage();
    } else if (newHealth > health) {
        Heal();
    }
    health = RoundToInt(newHealth);
    maxHealth = RoundToInt(newMaxHealth);
}

void UIHeart::DoDamage() {
    // Ending a running shake first keeps quick hits from shifting the bar away from its place.
    CompleteTweens(rectHeart);
    ShakePosition(rectHeart, kShakeSeconds, {.strength = Vec3(kShakeStrength)});
}

void UIHeart::OnLevelStarted() {
    currentHealth = health;
    currentMaxHealth = maxHealth;
}

void UIHeart::LateUpdate() {
    currentHealth = health;
    // A maximum that rises from 100 to 130 takes a second: halfway, the bar divides by 115 while
    // the text already says 130.
    currentMaxHealth = MoveTowards(currentMaxHealth, maxHealth, kMaxHealthPerSecond * Time::Delta());
    Show();
}

void UIHeart::Show() {
    textHeart->SetFormatted("{}/{}", currentHealth, maxHealth);
    // The divisor is a float, so the quotient keeps its fraction. A maximum of zero gives an empty
    // bar.
    imgHeart->SetFill(currentMaxHealth > 0 ? currentHealth / currentMaxHealth : 0);
}

}  // namespace Tidewrack
