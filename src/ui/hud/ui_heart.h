#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/combat/characters/character.h"

namespace Tidewrack {

/// The player's health as a number and a bar, which shakes at a loss and sparkles at a gain.
class UIHeart final : public engine::Component {
public:
    static void Describe(engine::Type<UIHeart>& type);

    void UpdateHealth(float newHealth, float newMaxHealth);
    void DoDamage();
    void Heal() { healFx->Play(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnPlayerEvent(engine::Ref<Character> character);
    void OnHealthChange(CharacterHealth& changed, const HitArgument& hit);
    /// The bar jumps to what was last reported.
    void OnLevelStarted();
    /// Takes the player's health as it stands, without any effect.
    void ReadPlayer();
    void Show();

    engine::Ref<engine::Text> textHeart;
    engine::Ref<engine::Image> imgHeart;
    engine::Ref<engine::RectTransform> rectHeart;
    engine::Ref<engine::ParticleSystem> healFx;
    engine::Ref<CharacterEvent> playerEvent;
    engine::Ref<engine::VoidEvent> levelStarted;

    engine::Ref<Character> playerInGame;
    int health = 0;
    int maxHealth = 0;
    int currentHealth = 0;
    /// What a full bar stands for. It follows `maxHealth` slowly, by less than one in a short frame.
    float currentMaxHealth = 0;
};

}  // namespace Tidewrack
