#pragma once

#include "gameplay/combat/characters/character.h"
#include "gameplay/combat/sensing/detector.h"

/// Knows which characters are near and in sight.
class CharacterDetector final : public Detector<Tidewrack::Character> {
public:
    /// Those inside and in sight, as of at most ten frames ago. Copy it before a loop that can kill.
    const std::vector<engine::Ref<Tidewrack::Character>>& Characters() { return InSight(); }
    void RemoveCharacter(engine::Ref<Tidewrack::Character> other) { Forget(other); }

    engine::Event<Tidewrack::Character&> FoundCharacter;  ///< One has come in, and is in sight.

private:
    static constexpr int RaycastFrameInterval = 10;

    Visitors& InTrigger() override { return charactersInTriggerCollider; }
    List& Checked() override { return checkedCharacters; }
    int FramesBetweenRechecks() const override { return RaycastFrameInterval; }
    Tidewrack::Character* OwnerOf(const engine::Collider& collider) const override {
        return Tidewrack::CharacterOf(collider);
    }
    engine::Vec3 SightPoint(const Tidewrack::Character& other) const override {
        return other.HeadTransform().Position();
    }
    void OnFound(Tidewrack::Character& other) override { FoundCharacter.Raise(other); }

    Visitors charactersInTriggerCollider;
    List checkedCharacters;
};
