/*
 * Eases the crosshair's size towards a target built from spread and speed, and its opacity towards
 * shown or hidden.
 */
#include "kit/crosshair.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace kit {

using namespace engine;

namespace {

constexpr float kSharpness = 12;

}  // namespace

void Crosshair::Describe(Type<Crosshair>& type) {
    type.Required("marks", &Crosshair::marks)
        .Required("group", &Crosshair::group)
        .Field("restSize", &Crosshair::restSize)
        .Field("sizePerDegree", &Crosshair::sizePerDegree)
        .Field("sizePerSpeed", &Crosshair::sizePerSpeed)
        .Field("sizePerShot", &Crosshair::sizePerShot);
}

void Crosshair::OnCreate() {
    character = GetInParents<CharacterBehaviour>();
    inventory = character->GetInventory();
    movement = character->Get<MovementBehaviour>();
    Initialize();
}

void Crosshair::Initialize() {
    size = restSize;
    // Takes the present count as seen, so earlier shots cause no kick.
    shotsSeen = character->GetShotsFired();
}

void Crosshair::Tick() {
    const WeaponBehaviour* weapon = inventory ? inventory->GetEquipped() : nullptr;
    float wanted = restSize;
    if (weapon) wanted += weapon->GetSpread() * sizePerDegree;
    // At the default sizes, a spread of 2 and a speed of 3 give 56 + 24 + 12 = 92.
    if (movement) wanted += Length(movement->GetVelocity()) * sizePerSpeed;
    // The kick goes to the size and not the target, so it dies away. When a new burst resets the
    // count from 5 to 0, there is no kick, and the next shot counts again.
    if (const int shots = character->GetShotsFired(); shots > std::exchange(shotsSeen, shots)) size += sizePerShot;

    const float share = Smoothing(kSharpness, Time::Delta());
    size = Mix(size, wanted, share);
    marks->SetSizeDelta(Vec2(size));
    const bool shown = weapon && !character->IsAiming() && !character->IsRunning() && !character->IsReloading();
    group->SetAlpha(Mix(group->Alpha(), shown ? 1.0f : 0.0f, share));
}

}  // namespace kit
