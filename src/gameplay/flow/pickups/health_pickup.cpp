#include "gameplay/flow/pickups/health_pickup.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(HealthPickup);

void HealthPickup::Describe(Type<HealthPickup>& type) {
    type.Base<Pickup>().Field("health", &HealthPickup::health);
}

void HealthPickup::Apply() {
    if (!player) return;
    // The pickup is gone by the time that the video pays, so the reward is the player's to wait for.
    Quorvel::RequestReward(player, "rv_addHP_booster_ingame", [hero = player, range = health] {
        hero->Heal(RoundToInt(QuorvelExtensions::Random(range)));
    });
}
