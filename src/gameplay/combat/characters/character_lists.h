#pragma once

#include "engine/scene/value_list.h"
#include "gameplay/combat/characters/character.h"

class CharacterValueList final : public engine::ValueList<engine::Ref<Tidewrack::Character>> {};

namespace Quorvel::Skitterden {

/// Sorts characters into the lists that the game shares.
class CharacterContainerSO final : public engine::Asset {
public:
    static void Describe(engine::Type<CharacterContainerSO>& type);

    CharacterValueList& Characters() const { return *characters; }
    CharacterValueList& Monsters() const { return *monsters; }
    /// The soldiers and the player.
    CharacterValueList& Soldiers() const { return *soldiers; }

    void Add(Tidewrack::Character& character);
    void Remove(Tidewrack::Character& character);

private:
    /// Null for one who is on neither side.
    CharacterValueList* SideOf(const Tidewrack::Character& character) const;

    engine::Ref<CharacterValueList> characters;
    engine::Ref<CharacterValueList> monsters;
    engine::Ref<CharacterValueList> soldiers;
};

/// Keeps its character in the shared lists until it dies or goes.
class CharacterRegisterer final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterRegisterer>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Unlist();

    bool removeOnDisabled = false;  ///< It is listed only while this component is enabled.
    engine::Ref<CharacterContainerSO> characterContainerSO;
    engine::Ref<Tidewrack::Character> character;
};

}  // namespace Quorvel::Skitterden
