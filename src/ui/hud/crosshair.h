#pragma once

#include "gameplay/combat/characters/character.h"
#include "kit/crosshair.h"

namespace Tidewrack {

/// The crosshair of whichever player was announced last.
class Crosshair final : public kit::Crosshair {
public:
    static void Describe(engine::Type<Crosshair>& type);

private:
    void OnCreate() override { playerReferenceEvent->Register(this, &Crosshair::OnPlayer); }
    void Tick() override;
    void OnPlayer(engine::Ref<Character> player);

    engine::Ref<CharacterEvent> playerReferenceEvent;
};

}  // namespace Tidewrack
