/*
 * Moves loose weapons and attachments to the shooter that touches them. OnTriggerEnter passes a
 * weapon to the shooter and lets an attachment equip itself, which sets it in the inventory and
 * then has the weapon in hand equipped again. The attachment's object is not copied: the same one
 * ends up as the shooter's.
 */
#include "gameplay/combat/weapons/weapon_picker.h"

#include "engine/scene/describe.h"
#include "gameplay/combat/weapons/weapon_attachment_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(AttachmentPickUp);
ENGINE_TYPE(AttachmentPrefabs);
ENGINE_TYPE(WeaponPicker);

void AttachmentPickUp::Describe(engine::Type<AttachmentPickUp>& type) {
    type.Required("type", &AttachmentPickUp::type);
}

void AttachmentPickUp::Equip(Shooter& shooter) {
    InventoryBattleRoyale& inventory = *shooter.GetInventory();
    QuorvelExtensions::SetLayerRecursively(GetTransform(), inventory.GetObject().Layer());
    // The type has to match the behaviour on this same object, as only that kind is looked up.
    switch (type) {
        case Type::Scope: inventory.SetScopeBehaviour(Get<kit::ScopeBehaviour>()); break;
        case Type::Magazine: inventory.SetMagazineBehaviour(Get<kit::MagazineBehaviour>()); break;
        case Type::Muzzle: inventory.SetMuzzleBehaviour(Get<kit::MuzzleBehaviour>()); break;
        case Type::Laser: inventory.SetLaserBehaviour(Get<kit::LaserBehaviour>()); break;
        case Type::Grip: inventory.SetGripBehaviour(Get<kit::GripBehaviour>()); break;
        default: throw std::out_of_range("type");
    }
    // Removes only the pick-up component; the object lives on as the attachment.
    Destroy(this);
    if (inventory.HasWeapon()) {
        inventory.Equip(inventory.GetEquippedIndex());
        shooter.RefreshWeaponSetup();  // The scope or the magazine that it knew may just have been replaced.
    } else {
        // With no weapon yet, the part waits at the inventory's own origin.
        Tidewrack::WeaponAttachmentManager::SetParentAtOrigin(GetTransform(), inventory.GetTransform());
    }
}

void AttachmentPrefabs::Describe(engine::Type<AttachmentPrefabs>& type) {
    type.Field("attachmentPickUpPrefabs", &AttachmentPrefabs::attachmentPickUpPrefabs);
}

void WeaponPicker::Describe(engine::Type<WeaponPicker>& type) {
    type.Found("shooter", &WeaponPicker::shooter, Where::Parents);
}

void WeaponPicker::OnTriggerEnter(Collider& other) {
    // A shooter with two colliders touches the same thing twice in one step.
    if (other.GetTransform().IsChildOf(shooter->GetTransform())) return;
    // Component and tag must both fit; a weapon without the tag falls through to the attachment
    // test.
    if (auto* weapon = other.Get<WeaponBattleRoyale>(); weapon && other.GetObject().HasTag("Weapon")) {
        shooter->PickupWeapon(*weapon);
    } else if (auto* attachment = other.Get<AttachmentPickUp>(); attachment && other.GetObject().HasTag("Attachment")) {
        attachment->Equip(*shooter);
    }
}
