#pragma once

#include "engine/widgets/text.h"
#include "gameplay/combat/characters/shooter.h"

namespace Tidewrack {

/// Shows the ammunition of the weapon in hand.
class UiWeaponInfo final : public engine::Component {
public:
    static void Describe(engine::Type<UiWeaponInfo>& type);

private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<CharacterEvent> characterEvent;
    engine::Ref<engine::Text> txt;

    engine::Ref<Shooter> shooter;
};

}  // namespace Tidewrack
