/*
 * One random weapon is put on show at the start, and that same instance goes to the player once a
 * reward is granted. Walking in just asks for the reward; the transfer happens later in its
 * callback, which therefore checks the state again.
 */
#include "gameplay/flow/pickups/weapon_pick_up.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/characters/player.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(WeaponPrefabs);
ENGINE_TYPE(WeaponPickUp);

void WeaponPrefabs::Describe(Type<WeaponPrefabs>& type) {
    type.Required("weaponPrefabs", &WeaponPrefabs::weaponPrefabs);
}

void WeaponPrefabs::Initialize() {
    // `std::exchange` sets the flag and returns its old value, so the copy is made once and later
    // calls leave `unlockedPrefabs` as it is.
    if (!std::exchange(initialized, true)) unlockedPrefabs = weaponPrefabs;
}

const WeaponPrefabs::Weapons& WeaponPrefabs::List() {
    Initialize();
    return unlockedPrefabs;
}

void WeaponPickUp::Describe(Type<WeaponPickUp>& type) {
    type.Required("weaponPrefabs", &WeaponPickUp::weaponPrefabs)
        .Required("text", &WeaponPickUp::text)
        .Required("parent", &WeaponPickUp::parent)
        .Required("canvas", &WeaponPickUp::canvas)
        .Required("player", &WeaponPickUp::player)
        .Required("adPlacement", &WeaponPickUp::adPlacement);
}

void WeaponPickUp::Start() {
    player->Register(this, [this](Ref<Tidewrack::Character> hero) { playerTransform = hero->GetTransform(); });
    ShowRandomWeapon();
}

void WeaponPickUp::ShowRandomWeapon() {
    weapon = Instantiate(*QuorvelExtensions::GetRandom(weaponPrefabs->List()), {.parent = parent});
    // Its template is on the layer that only the hands' camera draws.
    QuorvelExtensions::SetLayerRecursively(weapon->GetTransform(), parent->GetObject().Layer());
    text->SetText(weapon->WeaponName());
}

void WeaponPickUp::Update() {
    // Taking the player's own forward direction keeps the label readable from where the player
    // looks. There is nothing to follow until the channel has delivered a player.
    if (playerTransform) canvas->SetForward(playerTransform->Forward());
}

void WeaponPickUp::OnTriggerEnter(Collider& other) {
    if (isTaken || !dynamic_cast<CharacterController*>(&other) || !other.GetObject().HasTag("MainPlayer")) return;
    // `isTaken` stays false until the reward is granted, so a player who gave no answer to one
    // request can walk in again and ask anew.
    Quorvel::RequestReward(this, adPlacement, [this, taker = Ref(other)] { HandOver(taker); });
}

// Time has passed since the request: the collider may be gone, or an earlier reward may already
// have handed the weapon over.
void WeaponPickUp::HandOver(Ref<Collider> taker) {
    Player* hero = taker ? taker->Get<Player>() : nullptr;
    if (!hero || isTaken) return;
    hero->PickupWeapon(*weapon);
    weapon->GetTransform().SetLocalScale(1);
    Destroy(GetObject());
    isTaken = true;
}
