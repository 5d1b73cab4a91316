/*
 * Puts each power-up to work as a component on the character's own object. Invincible and Speed
 * act once on creation and rely on the character to keep the effect, Invisible swaps materials in
 * Start and again at each pickup, and UnlimitedBullet works on every update.
 */
#include "gameplay/combat/power_ups.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(Invincible);
ENGINE_TYPE(Invisible);
ENGINE_TYPE(Speed);
ENGINE_TYPE(UnlimitedBullet);

void Invincible::OnCreate() {
    Require<CharacterHealth>().SetInvincible(true);
    Destroy(this);
}

void Invisible::Describe(Type<Invisible>& type) {
    type.Required("transparentMaterial", &Invisible::transparentMaterial)
        .Field("shooter", &Invisible::shooter)
        .Operation("RevertAll", &Invisible::RevertAll);
}

void Invisible::Apply(Tidewrack::Character& character, Ref<Material> material) {
    Invisible& invisible = character.GetObject().Add<Invisible>();
    invisible.transparentMaterial = material;
    // Null for a character that is not a Shooter, in which case Start searches the object instead.
    invisible.shooter = dynamic_cast<Shooter*>(&character);
}

// Apply fills in the material only after Add has returned, so this work cannot move to OnCreate.
void Invisible::Start() {
    transparentMaterials = {transparentMaterial};
    MakeTransparent(GetObject());
    if (!shooter) shooter = Get<Shooter>();
    if (!shooter) return;
    shooter->OnPickedUp.Add(this, [this](kit::WeaponBehaviour& weapon) { MakeTransparent(weapon.GetObject()); });
}

void Invisible::MakeTransparent(const Object& object) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        // A weapon can be picked up twice. Recording it again would store the see-through
        // materials as its own, and RevertAll would then put those back.
        const bool known = std::ranges::any_of(materials, [&](const OwnLook& own) { return own.renderer == renderer; });
        if (!known) materials.push_back({renderer, renderer->Materials()});
        renderer->SetMaterials(transparentMaterials);
    }
}

void Invisible::RevertAll() {
    for (const OwnLook& own : materials) {
        // A renderer may be gone by the time its look is restored.
        if (own.renderer) own.renderer->SetMaterials(own.materials);
    }
}

void Speed::Describe(Type<Speed>& type) {
    type.Field("character", &Speed::character);
}

void Speed::OnCreate() {
    if (!character) character = Get<Tidewrack::Character>();
    character->SetMovementBoost(BoostValue);
}

void UnlimitedBullet::Describe(Type<UnlimitedBullet>& type) {
    type.Field("shooter", &UnlimitedBullet::shooter);
}

void UnlimitedBullet::OnCreate() {
    if (!shooter) shooter = Get<Shooter>();
}

void UnlimitedBullet::Update() {
    // Asked anew on each update, since the weapon in hand can change or be absent.
    if (kit::WeaponBehaviour* weapon = shooter->GetInventory()->GetEquipped()) {
        weapon->FillAmmunition(weapon->GetAmmunitionTotal());
    }
}
