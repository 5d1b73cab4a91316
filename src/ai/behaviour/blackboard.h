#pragma once

#include "gameplay/combat/characters/character_lists.h"

// The parts of a character's mind that its nodes read and write. A character's own record derives from those that its
// trees need, and must outlive them.
namespace Tidewrack::BT {

class ITargetData {
public:
    /// Null once it has been destroyed.
    ITarget* Target() const { return target; }
    void SetTarget(ITarget* value) { target = value; }

private:
    engine::Ref<ITarget> target;
};

/// For the nodes that choose a target and go after it.
class ISeekData : public virtual ITargetData {
public:
    /// Whom it may choose a target from.
    CharacterValueList& Targets() const { return *targets; }
    void SetTargets(CharacterValueList* value) { targets = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    float ClosestTargetSqrDistance() const { return closestTargetSqrDistance; }
    void SetClosestTargetSqrDistance(float value) { closestTargetSqrDistance = value; }
    Character& Owner() const { return *owner; }
    virtual void SetOwner(Character* value) { owner = value; }

private:
    engine::Ref<CharacterValueList> targets;
    float maxDistance = 0;
    float closestTargetSqrDistance = 0;
    engine::Ref<Character> owner;
};

/// For the node that answers a hit.
class IWasHitData : public virtual ITargetData {
public:
    CharacterHealth& GetCharacterHealth() const { return *characterHealth; }
    virtual void SetCharacterHealth(CharacterHealth* value) { characterHealth = value; }
    /// It has been hit at some time; no shared node clears this.
    bool WasHit() const { return wasHit; }
    void SetWasHit(bool value) { wasHit = value; }

private:
    engine::Ref<CharacterHealth> characterHealth;
    bool wasHit = false;
};

/// For the nodes that look for a target: from where, how wide and how far.
class IRangedData {
public:
    engine::Transform& AimTransform() const { return *aimTransform; }
    void SetAimTransform(engine::Transform* value) { aimTransform = value; }
    /// Degrees, from edge to edge.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float ViewDistance() const { return viewDistance; }
    void SetViewDistance(float value) { viewDistance = value; }

private:
    engine::Ref<engine::Transform> aimTransform;
    float fieldOfView = 0;
    float viewDistance = 0;
};

}  // namespace Tidewrack::BT
