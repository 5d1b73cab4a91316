#pragma once

#include "engine/physics/physics.h"
#include "gameplay/combat/characters/character.h"

/// Finds the character straight ahead or, failing that, one that the aim only just misses.
class AimAssistant final : public engine::Component {
public:
    struct ApproximateResult {
        std::string ToString() const;

        engine::Ref<Tidewrack::Character> Character;
        bool IsExact = false;
        bool HasCharacter = false;
    };

    static void Describe(engine::Type<AimAssistant>& type);

    ApproximateResult ApproximateCharacter() const;
    Tidewrack::Character* CastExactCharacter() const;
    static Tidewrack::Character* GetCharacterFrom(const engine::RaycastHit& hit) {
        return Tidewrack::CharacterOf(*hit.collider);
    }
    float Distance() const { return distance; }

private:
    engine::Ray Aim() const { return {GetTransform().Position(), GetTransform().Forward()}; }

    float precision = 0.5f;  ///< The width of the box that is cast.
    float distance = 12;
    engine::LayerMask targetLayerMask;
    engine::LayerMask obstaclesLayerMask;
};
