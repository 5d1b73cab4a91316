/*
 * Tests what a character sees, where its target is and whether it has been hit. WasHit works by
 * event: its handler records a hit and its source between ticks, and the next tick consumes it.
 * The others examine the blackboard, the detector or the scene afresh on each tick, and
 * CanSeeTarget also writes the target that it finds.
 */
#include "ai/behaviour/conditions.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Tidewrack::BT {

using namespace engine;

CanSeeTarget::CanSeeTarget(const IRangedData& rangedData, ISeekData& seekData)
    : seekData(seekData),
      aimTransform(rangedData.AimTransform()),
      fieldOfViewAngle(rangedData.FieldOfView()),
      viewDistance(rangedData.ViewDistance()) {}

bool CanSeeTarget::OnUpdate() {
    // Takes the first match in list order, not the nearest; null entries are skipped.
    for (const Character* character : seekData.Targets().Items()) {
        if (character && Sees(character->GetCharacterHealth().AimedTransform(), character->GetTransform())) {
            seekData.SetTarget(&character->GetCharacterHealth());
            return true;
        }
    }
    return false;
}

bool CanSeeTarget::Sees(const Transform& point, const Transform& root) const {
    const Transform& own = OwnerObject().GetTransform();
    const Vec3 way = Flat(point.Position() - own.Position());
    // The angle is measured to one side of forward, hence the half: with a field of 90 degrees, a
    // target at 45 is already out.
    if (Length(way) >= viewDistance || Angle(way, own.Forward()) >= fieldOfViewAngle / 2) return false;
    const auto hit = Physics::Linecast(aimTransform->Position(), point.Position(), kDefaultLayer);
    // A hit on something under the target's own root does not block the view of it.
    return !hit || hit->GetTransform().IsChildOf(root);
}

bool HasCharacterInRange::OnUpdate() {
    const Vec3 own = OwnerObject().GetTransform().Position();
    const float sqrRange = Square(characterDetector->CloseRange());
    return std::ranges::any_of(characterDetector->Characters(), [&](const Character* character) {
        return character && SqrDistance(own, character->GetTransform().Position()) < sqrRange;
    });
}

bool IsTargetValid::OnUpdate() {
    const ITarget* target = seekData.Target();
    return target && target->TargetObject().IsActiveInHierarchy();
}

bool IsWithinDistance::OnUpdate() {
    const ITarget* target = targetData.Target();
    return target && SqrDistance(target->TargetTransform().Position(), transform->Position()) < sqrDistance;
}

WasHit::WasHit(IWasHitData& wasHitData) : wasHitData(wasHitData), characterHealth(wasHitData.GetCharacterHealth()) {
    characterHealth->OnHit.Add(this, &WasHit::OnHit);
}

void WasHit::OnHit(CharacterHealth&, const HitArgument& hit) {
    wasHit = true;
    hitArgument = hit;
    // The record's flag stays set, whereas the node's own `wasHit` is cleared by the next tick.
    wasHitData.SetWasHit(true);
    // Health is sought at the root of the source's hierarchy. A hit without a source leaves the
    // target as it was.
    if (hit.source) wasHitData.SetTarget(hit.source->GetTransform().Root().Get<CharacterHealth>());
}

}  // namespace Tidewrack::BT
