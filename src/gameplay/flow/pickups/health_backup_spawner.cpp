/*
 * A hit that leaves the player below `lowHealth` starts a routine that drops pickups at random
 * intervals until health recovers or a level start stops it. The player comes from
 * `characterEvent`, and no hit is heard before that is raised.
 */
#include "gameplay/flow/pickups/health_backup_spawner.h"

#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(HealthBackupSpawner);

void HealthBackupSpawner::Describe(Type<HealthBackupSpawner>& type) {
    type.Field("lowHealth", &HealthBackupSpawner::lowHealth)
        .Field("range", &HealthBackupSpawner::range)
        .Field("interval", &HealthBackupSpawner::interval)
        .Required("characterEvent", &HealthBackupSpawner::characterEvent)
        .Required("healthPickupPrefab", &HealthBackupSpawner::healthPickupPrefab)
        .Required("levelStarted", &HealthBackupSpawner::levelStarted);
}

void HealthBackupSpawner::OnCreate() {
    characterEvent->Register(this, &HealthBackupSpawner::OnPlayer);
    levelStarted->Register(this, &HealthBackupSpawner::OnLevelStarted);
}

void HealthBackupSpawner::OnPlayer(Ref<Tidewrack::Character> player) {
    characterHealth = player->GetCharacterHealth();
    characterHealth->OnHit.Add(this, &HealthBackupSpawner::OnHit);
    // With an empty handle, the new player's first low hit can start a routine of its own.
    drops = {};
}

void HealthBackupSpawner::OnHit() {
    // The running check keeps further hits from stacking routines and multiplying the drops.
    if (IsHealthLow() && !drops.IsRunning()) drops = Run(DropWhileLow());
}

Routine HealthBackupSpawner::DropWhileLow() {
    while (IsHealthLow()) {
        // The wait comes first, so by default the first pickup appears 5 to 10 seconds after the
        // hit. The player may be gone by then, hence the check below.
        co_await Seconds(QuorvelExtensions::Random(interval));
        if (characterHealth) Drop();
    }
}

void HealthBackupSpawner::Drop() {
    Vec3 point = characterHealth->Position() + QuorvelExtensions::ToVectorXZ(Random::InsideUnitCircle()) * range;
    // Without mesh nearby this drop is skipped, and the loop tries again after another interval.
    if (!Tidewrack::NavMeshUtils::ClosestOnNavMesh(point, &point)) return;
    Rigidbody& body = SimplePool::Spawn(*healthPickupPrefab, point, {}).Rb();
    body.AddForce({Random::InsideUnitCircle(), 0}, ForceMode::Impulse);
}
