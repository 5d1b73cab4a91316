#pragma once

#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/combat/characters/player.h"
#include "gameplay/combat/game_result.h"
#include "gameplay/flow/position_manager.h"
#include "sdk/ads/ad_type.h"

namespace Tidewrack {

/// Runs one level: starts play, decides victory or defeat, reopens the level after a revive, and times the ad breaks.
/// On its own it takes the characters that the scene has placed.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::Type<LevelManager>& type);

    /// The first decision wins, until a revive. None counts before play has started.
    void DelayedEndGameWithResult(GameResult result);

protected:
    void OnCreate() override;
    virtual void RegisterEvents();
    virtual void FindCharacters();
    void Start() override;
    void OnDestroy() override;
    virtual void OnGameStarted();
    void Update() override;

    /// Wakes every listed character.
    void SetUpLevel();
    void WinIfNoMonsterIsLeft();

    engine::Ref<CharacterValueList> fishList;  ///< The monsters.
    engine::Ref<Player> player;

private:
    void RegisterCharacters();
    void RandomizePlayerPosition();
    void OnCharacterDie(Character& character);
    void OnRevive();
    void OnAdClosed(Quorvel::AdType type);
    engine::Routine RaiseResult(GameResult result);

    engine::Ref<GameResultEvent> gameResultEvent;
    engine::Ref<engine::VoidEvent> gameStartEvent;
    engine::Ref<CharacterValueList> characterList;
    engine::Ref<CharacterValueList> soldierList;
    engine::Ref<engine::AnyChannel> reviveEvent;

    float timeStart = -1;  ///< When play started.
    float adTime = 0;      ///< Seconds of play since the last ad or ad break.
    bool gameEnded = false;
    engine::Ref<PositionManager> positionManager;
};

}  // namespace Tidewrack
