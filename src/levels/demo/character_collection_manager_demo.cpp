/*
 * Takes a single snapshot of the characters at creation and sorts it into a list of all, one of
 * persons and one of fish. The two type tests are independent, so a character may land in either
 * list, both or neither. Characters that appear later are not added here; after creation, the
 * death handlers only remove.
 */
#include "ai/legacy/fish.h"
#include "gameplay/combat/characters/character_lists.h"

namespace Tidewrack::Manager::Demo {

using namespace engine;

/// Fills three lists with the characters that are active when it is created, and takes out those that die.
class CharacterCollectionManagerDemo final : public Component {
public:
    static void Describe(Type<CharacterCollectionManagerDemo>& type) {
        type.Required("characterList", &CharacterCollectionManagerDemo::characterList)
            .Required("soldierList", &CharacterCollectionManagerDemo::soldierList)
            .Required("fishList", &CharacterCollectionManagerDemo::fishList);
    }

private:
    void OnCreate() override {
        std::vector<Ref<Character>> all, soldiers, fish;
        for (const Ref<Character> character : FindAll<Character>()) {
            all.push_back(character);
            if (character.As<IPerson>()) soldiers.push_back(character);
            if (character.As<Fish>()) fish.push_back(character);
            // Captures its own copy of the reference, since the loop variable is gone by the time
            // of a death.
            character->GetCharacterHealth().OnDie.Add(this, [this, character] {
                // Asks all three lists without checking membership, so Remove has to accept a
                // character that a list does not hold.
                for (const auto& list : {characterList, soldierList, fishList}) list->Remove(character);
            });
        }
        characterList->Replace(std::move(all));
        soldierList->Replace(std::move(soldiers));
        fishList->Replace(std::move(fish));
    }

    Ref<CharacterValueList> characterList;
    Ref<CharacterValueList> soldierList;
    Ref<CharacterValueList> fishList;
};

ENGINE_TYPE(CharacterCollectionManagerDemo);

}  // namespace Tidewrack::Manager::Demo
