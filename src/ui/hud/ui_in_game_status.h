#pragma once

#include "engine/widgets/text.h"
#include "gameplay/combat/characters/character_lists.h"

namespace Tidewrack {

/// Shows how many monsters are left, with a jolt at every change.
class UIInGameStatus final : public engine::Component {
public:
    static void Describe(engine::Type<UIInGameStatus>& type);

    CharacterValueList& AliveList() const { return *aliveList; }
    void UpdateText();

private:
    void OnCreate() override;
    void OnAdded(engine::Ref<Character> character);
    void OnLevelStarted();
    void OnCharacterDied(const CharacterHealth::DieArgs& death);

    engine::Ref<engine::Text> textAlive;
    engine::Ref<CharacterValueList> aliveList;
    engine::Ref<engine::VoidEvent> levelStarted;
    engine::Ref<engine::Transform> positionStart;  ///< Where the text comes to rest.

    std::vector<engine::Ref<CharacterHealth>> characters;  ///< Those listed when the level last started.
};

}  // namespace Tidewrack
