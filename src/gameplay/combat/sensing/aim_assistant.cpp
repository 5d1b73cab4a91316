/*
 * Finds the character being aimed at. An exact ray along the aim is tried first; if it yields no
 * character, a box is swept along the same line and its hits are checked in turn.
 */
#include "gameplay/combat/sensing/aim_assistant.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(AimAssistant);

namespace {

constexpr int kMaxHits = 10;

}  // namespace

std::string AimAssistant::ApproximateResult::ToString() const {
    return Format("{0}: {1}, {2}: {3}, {4}: {5}", "Character", Character ? Character->Path() : "", "IsExact", IsExact,
                  "HasCharacter", HasCharacter);
}

void AimAssistant::Describe(Type<AimAssistant>& type) {
    type.Field("precision", &AimAssistant::precision)
        .Field("distance", &AimAssistant::distance)
        .Field("targetLayerMask", &AimAssistant::targetLayerMask)
        .Field("obstaclesLayerMask", &AimAssistant::obstaclesLayerMask);
}

Tidewrack::Character* AimAssistant::CastExactCharacter() const {
    const auto hit = Physics::Raycast(Aim(), distance, targetLayerMask);
    // Null on a miss.
    return hit ? GetCharacterFrom(*hit) : nullptr;
}

AimAssistant::ApproximateResult AimAssistant::ApproximateCharacter() const {
    if (Tidewrack::Character* exact = CastExactCharacter()) return {exact, true, true};

    RaycastHit buffer[kMaxHits];
    const Quat rotation = GetTransform().Rotation();
    for (const RaycastHit& hit :
         Physics::BoxCastAll(Aim(), Vec3(precision / 2), rotation, buffer, distance, targetLayerMask)) {
        // The sweep starts at the shooter, so hits on its own hierarchy are passed over.
        if (hit.GetTransform().IsChildOf(GetTransform().Root())) continue;
        // A candidate whose centre is hidden behind an obstacle is skipped, and the search goes on
        // to the next.
        if (Physics::Linecast(Aim().origin, hit.collider->GetBounds().Center(), obstaclesLayerMask)) continue;
        Tidewrack::Character* near = GetCharacterFrom(hit);
        // The first visible hit ends the search, even if no character belongs to it; HasCharacter
        // is then false.
        return {near, false, near != nullptr};
    }
    return {};
}
