/*
 * On each trigger it clears null references from `monsters`, then spawns until the list holds
 * `monsterCount`. Every spawned monster takes itself off the list when it dies, so the next
 * trigger replaces just those that are missing.
 */
#include "gameplay/flow/monster_spawner.h"

#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(MonsterSpawner);

void MonsterSpawner::Describe(Type<MonsterSpawner>& type) {
    type.Required("monsterPrefabs", &MonsterSpawner::monsterPrefabs)
        .Count("monsterCount", &MonsterSpawner::monsterCount)
        .Required("spawnTriggerEvent", &MonsterSpawner::spawnTriggerEvent)
        .Field("canSpawn", &MonsterSpawner::canSpawn)
        .Operation("SpawnRandom", &MonsterSpawner::SpawnRandom);
}

void MonsterSpawner::OnCreate() {
    spawnTriggerEvent->Register(this, &MonsterSpawner::OnSpawnTrigger);
    renderer = Get<MeshRenderer>();
}

void MonsterSpawner::OnSpawnTrigger() {
    std::erase(monsters, nullptr);
    // With a count of 5 and 3 alive, two are spawned. The size is signed, so a surplus from direct
    // calls to `SpawnRandom` gives a negative number and spawns none.
    for (auto missing = monsterCount - std::ssize(monsters); missing > 0; --missing) SpawnRandom();
}

Shooter& MonsterSpawner::SpawnRandom() {
    const Shooter& original = *QuorvelExtensions::GetRandom(monsterPrefabs);
    const Vec3 point = QuorvelExtensions::RandomPoint(renderer->GetBounds());
    // Where no mesh is near the random point, the spawner's own position is used as it stands.
    const Vec3 position = Tidewrack::NavMeshUtils::ClosestOnNavMesh(point, GetTransform().Position());
    Shooter& monster = Instantiate(original, {.position = position, .rotation = GetTransform().Rotation()});
    monsters.push_back(monster);
    monster.GetCharacterHealth().OnDie.Add(this, [this, dead = Ref(monster)] { std::erase(monsters, dead); });
    return monster;
}
