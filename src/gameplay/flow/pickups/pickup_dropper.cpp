/*
 * Answers its character's death by spawning pooled pickups at the hit and throwing each one in a
 * random direction.
 */
#include "gameplay/flow/pickups/pickup_dropper.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(PickupDropper);

namespace {

constexpr float kScatterImpulse = 3;
constexpr float kUpwardImpulse = 3;

}  // namespace

void PickupDropper::Describe(Type<PickupDropper>& type) {
    type.Required("pickup", &PickupDropper::pickup)
        .Field("number", &PickupDropper::number)
        .Found("characterHealth", &PickupDropper::characterHealth);
}

void PickupDropper::Drop(const CharacterHealth::DieArgs& death) {
    const float count = QuorvelExtensions::Random(number);
    // The count stays fractional: 1.4 passes for `i` of 0 and 1, which gives two pickups.
    for (int i = 0; i < count; ++i) {
        Rigidbody& body = SimplePool::Spawn(*pickup, death.hit.position, {}).Rb();
        // Normalizing gives each pickup the same scatter strength. The equal upward push at most
        // cancels a downward throw, so none is driven into the ground.
        const Vec3 scatter = Normalized(Random::InsideUnitSphere()) * kScatterImpulse;
        body.AddForce(scatter + kUp * kUpwardImpulse, ForceMode::Impulse);
    }
}
