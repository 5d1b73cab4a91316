/*
 * Registers the character base and finds the character behind a collider.
 */
#include "gameplay/combat/characters/character.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/describe.h"

ENGINE_TYPE(CharacterEvent);

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Character);

void Character::Describe(Type<Character>& type) {
    type.Base<CharacterBehaviour>()
        .Found("CharacterHealth", &Character::characterHealth)
        .Field("HeadTransform", &Character::headTransform)
        .Found("characterAnimator", &Character::characterAnimator, Where::Children);
}

Character* CharacterOf(const Collider& collider) {
    // The rigid body decides alone: if its object has no character the answer is null, and the
    // collider's own object is not asked.
    if (const Rigidbody* body = collider.AttachedRigidbody()) return body->Get<Character>();
    // Without a body only a character controller counts, so a plain collider gives null even
    // beside a character.
    return dynamic_cast<const CharacterController*>(&collider) ? collider.Get<Character>() : nullptr;
}

}  // namespace Tidewrack
