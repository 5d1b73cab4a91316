/*
 * Keeps shared lists of the living: one of all characters and one for each side. The registerer
 * adds its character either on creation or on each enabling, and takes it out on the matching end
 * or on death. The container picks the side by the marker interface that the character's class
 * implements.
 */
#include "gameplay/combat/characters/character_lists.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(CharacterValueList);

namespace Quorvel::Skitterden {

ENGINE_TYPE(CharacterContainerSO);
ENGINE_TYPE(CharacterRegisterer);

void CharacterContainerSO::Describe(engine::Type<CharacterContainerSO>& type) {
    type.Required("Characters", &CharacterContainerSO::characters)
        .Required("Monsters", &CharacterContainerSO::monsters)
        .Required("Soldiers", &CharacterContainerSO::soldiers);
}

void CharacterContainerSO::Add(Tidewrack::Character& character) {
    characters->Add(character);
    if (CharacterValueList* side = SideOf(character)) side->Add(character);
}

void CharacterContainerSO::Remove(Tidewrack::Character& character) {
    characters->Remove(character);
    if (CharacterValueList* side = SideOf(character)) side->Remove(character);
}

// The markers are not bases of Character, so the cast looks sideways through the actual class. The
// person marker is tried first and would win if a class had both.
CharacterValueList* CharacterContainerSO::SideOf(const Tidewrack::Character& character) const {
    if (dynamic_cast<const IPerson*>(&character)) return soldiers;
    return dynamic_cast<const IMonster*>(&character) ? monsters.Get() : nullptr;
}

void CharacterRegisterer::Describe(engine::Type<CharacterRegisterer>& type) {
    type.Field("removeOnDisabled", &CharacterRegisterer::removeOnDisabled)
        .Required("characterContainerSO", &CharacterRegisterer::characterContainerSO)
        .Found("character", &CharacterRegisterer::character);
}

// Without removeOnDisabled the character stays listed while it is disabled, from creation to
// destruction.
void CharacterRegisterer::OnCreate() {
    if (!removeOnDisabled) characterContainerSO->Add(*character);
    // Death unlists in both modes. With removeOnDisabled a later enabling, such as a revival,
    // lists the character again.
    character->GetCharacterHealth().OnDie.Add(this, &CharacterRegisterer::Unlist);
}

void CharacterRegisterer::OnEnable() {
    if (removeOnDisabled) characterContainerSO->Add(*character);
}

void CharacterRegisterer::OnDisable() {
    if (removeOnDisabled) Unlist();
}

void CharacterRegisterer::OnDestroy() {
    if (!removeOnDisabled) Unlist();
}

// May run twice for one character, first at its death and then when it is disabled or destroyed.
// The reference is checked because the character may be gone before this component.
void CharacterRegisterer::Unlist() {
    if (character) characterContainerSO->Remove(*character);
}

}  // namespace Quorvel::Skitterden
