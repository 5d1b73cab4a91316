#pragma once

#include "ai/behaviour/blackboard.h"
#include "engine/behaviour/node.h"
#include "gameplay/combat/sensing/character_detector.h"

namespace Tidewrack::BT {

/// Holds when one of the targets is in view, and makes the first such the target. Distance is taken over the ground.
class CanSeeTarget final : public engine::bt::Condition {
public:
    CanSeeTarget(const IRangedData& rangedData, ISeekData& seekData);

private:
    bool OnUpdate() override;
    bool Sees(const engine::Transform& point, const engine::Transform& root) const;

    ISeekData& seekData;
    engine::Ref<engine::Transform> aimTransform;
    float fieldOfViewAngle;
    float viewDistance;
};

/// Holds when the detector sees someone within its close range.
class HasCharacterInRange final : public engine::bt::Condition {
public:
    explicit HasCharacterInRange(CharacterDetector& characterDetector) : characterDetector(characterDetector) {}

private:
    bool OnUpdate() override;

    engine::Ref<CharacterDetector> characterDetector;
};

/// Holds while there is a target, and it is active.
class IsTargetValid final : public engine::bt::Condition {
public:
    explicit IsTargetValid(const ISeekData& seekData) : seekData(seekData) {}

private:
    bool OnUpdate() override;

    const ISeekData& seekData;
};

/// Holds while there is a target, and it is nearer than that.
class IsWithinDistance final : public engine::bt::Condition {
public:
    IsWithinDistance(const ITargetData& targetData, engine::Transform& transform, float distance)
        : targetData(targetData), transform(transform), sqrDistance(engine::Square(distance)) {}
    explicit IsWithinDistance(const ISeekData& seekData)
        : IsWithinDistance(seekData, seekData.Owner().GetTransform(), seekData.MaxDistance()) {}

private:
    bool OnUpdate() override;

    const ITargetData& targetData;
    engine::Ref<engine::Transform> transform;
    float sqrDistance;
};

/// Holds once for all the hits since its last tick. Whoever dealt a hit becomes the target at once.
class WasHit final : public engine::bt::Condition {
public:
    explicit WasHit(IWasHitData& wasHitData);

private:
    bool OnUpdate() override { return std::exchange(wasHit, false); }
    void OnHit(CharacterHealth&, const HitArgument& hitArgument);

    IWasHitData& wasHitData;
    engine::Ref<CharacterHealth> characterHealth;  ///< Whose hits it hears of.
    bool wasHit = false;
    HitArgument hitArgument;  ///< The last.
};

}  // namespace Tidewrack::BT
