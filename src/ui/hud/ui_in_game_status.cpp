/*
 * Writes the count of `aliveList` into a label whenever a monster is added, a watched one dies or
 * a level starts. `OnLevelStarted` also takes a snapshot of the listed monsters, and
 * `OnCharacterDied` uses it to tell those from later arrivals. Every path ends in `UpdateText`.
 */
#include "ui/hud/ui_in_game_status.h"

#include "ai/insects/spider.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;
using Quorvel::Skitterden::Spider;

ENGINE_TYPE(UIInGameStatus);

namespace {

const Shake kJolt{.strength = {30, 30, 0}, .vibrato = 90};
constexpr float kJoltSeconds = 0.3f;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void UIInGameStatus::Describe(Type<UIInGameStatus>& type) {
    type.Required("textAlive", &UIInGameStatus::textAlive)
        .Required("aliveList", &UIInGameStatus::aliveList)
        .Required("levelStarted", &UIInGameStatus::levelStarted)
        .Required("positionStart", &UIInGameStatus::positionStart)
        .Operation("UpdateText", &UIInGameStatus::UpdateText);
}

void UIInGameStatus::OnCreate() {
    levelStarted->Register(this, &UIInGameStatus::OnLevelStarted);
    aliveList->Added.Register(this, &UIInGameStatus::OnAdded);
}

void UIInGameStatus::OnAdded(Ref<Character> character) {
    character->GetCharacterHealth().OnDie.Add(this, &UIInGameStatus::OnCharacterDied);
    UpdateText();
}

void UIInGameStatus::OnLevelStarted() {
    // Without this, monsters of the level before would still count as listed at the start.
    characters.clear();
    for (const Character* monster : aliveList->Items()) {
        if (!monster) continue;
        characters.push_back(monster->GetCharacterHealth());
        // Even if `OnAdded` has subscribed: that handler runs before the monster's registerer has unlisted it.
        characters.back()->OnDie.Add(this, &UIInGameStatus::OnCharacterDied);
    }
    UpdateText();
}

void UIInGameStatus::OnCharacterDied(const CharacterHealth::DieArgs& death) {
    const bool isNewcomer = std::ranges::find(characters, death.characterHealth) == characters.end();
    // A spider that joined after the level start is taken off the list here, before the count is
    // shown. For any other monster this handler leaves the list alone.
    if (Spider* spider = death.characterHealth->Get<Spider>(); spider && isNewcomer) aliveList->Remove(spider);
    UpdateText();
}

void UIInGameStatus::UpdateText() {
    textAlive->SetFormatted("{}", aliveList->Count());
    CompleteTweens(textAlive);
    // The jolt lasts 0.3 seconds, then the text slides to `positionStart` in another 0.25, so
    // wherever the shake leaves it, it ends at the same place.
    ShakePosition(textAlive->GetTransform(), kJoltSeconds, kJolt).OnComplete(this, [this] {
        TweenPosition(textAlive->GetTransform(), positionStart->Position(), kSettleSeconds);
    });
}

}  // namespace Tidewrack
