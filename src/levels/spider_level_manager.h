#pragma once

#include "ai/insects/spider.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/progress/upgrade.h"
#include "levels/level_info_so.h"
#include "levels/spawn_position_manager.h"

namespace Quorvel::Skitterden {

/// The manager of every level but the tutorial. It spawns the player, the spiders and the weapon pickups, wakes them
/// when play starts, and after a while drives the spiders mad.
class LevelManager final : public Tidewrack::LevelManager {
public:
    struct SpiderPrefab {
        static void Describe(engine::Type<SpiderPrefab>& type);

        engine::Ref<Skitterden::Spider> Spider;
        engine::Vec2i MinMax{10, 20};  ///< Without the upper bound.
    };

    static void Describe(engine::Type<LevelManager>& type);

    /// The level's own spiders turn mad and faster, and those born from now on mad. Those born before stay calm.
    void MakeSpidersCrazy();

private:
    void AfterLoad() override;
    void OnCreate() override;
    void RegisterEvents() override;
    void OnGameStarted() override;
    void Update() override;

    void SpawnCharacters();
    void SpawnSpiders(const SpiderPrefab& entry, int count);
    void SpawnWeapons();
    engine::Placement NextPlace() { return {spawnPositionManager->GetRandom(), engine::Quat{}}; }
    void Upgrade(Tidewrack::Character& character) const;
    void SetPlayerCamerasEnabled(bool value);
    void OnPlayerDie() { DelayedEndGameWithResult(GameResult::Lose); }
    void OnMonsterRemoved() { WinIfNoMonsterIsLeft(); }
    void OnNewCharacter(const engine::Ref<Tidewrack::Character>& character);

    engine::Ref<SpawnPositionManager> spawnPositionManager;
    std::vector<engine::Ref<engine::Object>> weaponPickUpPrefabs;
    int weaponCount = 8;
    engine::Ref<Player> playerPrefab;
    std::vector<engine::Ref<engine::Object>> cameraPositions;  ///< Opening cameras.
    std::vector<SpiderPrefab> spiderPrefabs;  ///< Drawn from the last to the first, which also makes up the total.
    engine::Vec2i spiderCount{20, 20};        ///< With both bounds.
    engine::Ref<Skitterden::Upgrade> healthUpgrade;
    engine::Ref<Skitterden::Upgrade> speedUpgrade;
    float spiderCrazyTime = 90;  ///< Seconds of play; negative for never.
    engine::Ref<LevelInfoSO> levelInfoSO;
    std::string locationName;  ///< The intro card shows its first word.

    engine::Ref<engine::Object> cameraOpen;
    std::vector<engine::Ref<engine::Object>> weaponPickUps;  ///< The templates chosen.
    std::vector<engine::Ref<Spider>> spiders;
    float levelStartTime = -1;  ///< Negative before play, and again after the frenzy has begun.
};

}  // namespace Quorvel::Skitterden
