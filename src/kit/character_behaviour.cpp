/*
 * Publishes a character's animation events under fixed names, so that animations can call them.
 */
#include "kit/character_behaviour.h"

#include "engine/scene/describe.h"

namespace kit {

// The strings are what animations refer to, so renaming one breaks the animations that use it. The
// pointers name virtual methods, so a call lands in the override of the actual character, and a
// subclass need not list these operations again.
void CharacterBehaviour::Describe(engine::Type<CharacterBehaviour>& type) {
    type.Operation("EjectCasing", &CharacterBehaviour::EjectCasing)
        .Operation("FillAmmunition", &CharacterBehaviour::FillAmmunition)
        .Operation("Grenade", &CharacterBehaviour::Grenade)
        .Operation("SetActiveMagazine", &CharacterBehaviour::SetActiveMagazine)
        .Operation("AnimationEndedBolt", &CharacterBehaviour::AnimationEndedBolt)
        .Operation("AnimationEndedReload", &CharacterBehaviour::AnimationEndedReload)
        .Operation("AnimationEndedGrenadeThrow", &CharacterBehaviour::AnimationEndedGrenadeThrow)
        .Operation("AnimationEndedMelee", &CharacterBehaviour::AnimationEndedMelee)
        .Operation("AnimationEndedInspect", &CharacterBehaviour::AnimationEndedInspect)
        .Operation("AnimationEndedHolster", &CharacterBehaviour::AnimationEndedHolster)
        .Operation("SetSlideBack", &CharacterBehaviour::SetSlideBack)
        .Operation("SetActiveKnife", &CharacterBehaviour::SetActiveKnife);
}

}  // namespace kit
