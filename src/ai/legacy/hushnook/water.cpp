/*
 * Spawns a pooled splash at the nearest point of a water box's bounds when a character controller
 * enters or leaves the trigger; both callbacks share one method.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/listeners.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

namespace Corvale::Hushnook {

using namespace engine;

/// Splashes where a character walks in or out.
class Water final : public Component, public TriggerListener {
public:
    static void Describe(Type<Water>& type) {
        type.Required("water", &Water::water).Found("boxCollider", &Water::boxCollider);
    }

private:
    void OnTriggerEnter(Collider& other) override { Splash(other); }
    void OnTriggerExit(Collider& other) override { Splash(other); }

    void Splash(const Collider& other) const {
        // Colliders of other kinds are ignored, such as those of a prop or the extra ones on a
        // character's body.
        if (!dynamic_cast<const CharacterController*>(&other)) return;
        SimplePool::Spawn(*water, boxCollider->ClosestPointOnBounds(other.GetTransform().Position()), {});
    }

    Ref<Object> water;
    Ref<BoxCollider> boxCollider;
};

ENGINE_TYPE(Water);

}  // namespace Corvale::Hushnook
