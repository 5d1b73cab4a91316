/*
 * Picks the nearest character as the target and chases it. FindClosestTarget writes the target to
 * the seek data, and Seek reads it from there at the start and on each tick, so that it follows a
 * target that moves or is replaced.
 */
#include "ai/behaviour/seeking.h"

#include "engine/scene/object.h"

namespace Tidewrack::BT {

using namespace engine;
using bt::NodeStatus;

ClosestCharacter ClosestCharacter::Among(const CharacterValueList& characters, Vec3 point) {
    ClosestCharacter closest;
    for (Character* character : characters.Items()) {
        if (!character) continue;
        const float sqrDistance = SqrDistance(point, character->GetTransform().Position());
        if (sqrDistance < closest.sqrDistance) closest = {character, sqrDistance};
    }
    return closest;
}

NodeStatus FindClosestTarget::OnUpdate() {
    const auto closest = ClosestCharacter::Among(seekData.Targets(), OwnerObject().GetTransform().Position());
    // This is infinity when there is no character to choose, even though the old target is kept.
    seekData.SetClosestTargetSqrDistance(closest.sqrDistance);
    if (closest.character) seekData.SetTarget(&closest.character->GetCharacterHealth());
    return NodeStatus::Success;
}

NodeStatus Seek::OnUpdate() {
    if (!seekData.Target()) return NodeStatus::Failure;
    // Judged against the destination set earlier, at the start or on a previous tick; the target's
    // present position is passed on only afterwards.
    if (HasArrived()) return NodeStatus::Success;
    HeadForTarget();
    return NodeStatus::Continue;
}

void Seek::HeadForTarget() {
    if (const ITarget* target = seekData.Target()) SetDestination(target->TargetTransform().Position());
}

}  // namespace Tidewrack::BT
