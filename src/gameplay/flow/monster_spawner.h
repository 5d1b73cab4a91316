#pragma once

#include "engine/render/mesh_renderer.h"
#include "gameplay/combat/characters/shooter.h"

/// Makes up its number of monsters, within its renderer's bounds, whenever its channel is raised.
class MonsterSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<MonsterSpawner>& type);

    Shooter& SpawnRandom();

private:
    void OnCreate() override;
    void OnSpawnTrigger();

    std::vector<engine::Ref<Shooter>> monsterPrefabs;
    int monsterCount = 0;
    engine::Ref<engine::VoidEvent> spawnTriggerEvent;
    bool canSpawn = false;  ///< Not read.

    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<engine::Ref<Shooter>> monsters;  ///< Its own that live.
};
