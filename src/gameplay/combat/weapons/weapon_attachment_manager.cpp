/*
 * Records at creation where a weapon's built-in muzzle, magazine and grip hang, so that
 * replacements go to the same places, while the parents for scope and laser come from content.
 */
#include "gameplay/combat/weapons/weapon_attachment_manager.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(WeaponAttachmentManager);

void WeaponAttachmentManager::Describe(Type<WeaponAttachmentManager>& type) {
    type.Found("scopeDefault", &WeaponAttachmentManager::scopeDefault, Where::Children)
        .Found("muzzle", &WeaponAttachmentManager::muzzle, Where::Children)
        .Found("magazine", &WeaponAttachmentManager::magazine, Where::Children)
        .Found("grip", &WeaponAttachmentManager::grip, Where::Children)
        .Field("scopeParent", &WeaponAttachmentManager::scopeParent)
        .Field("laserParent", &WeaponAttachmentManager::laserParent);
}

void WeaponAttachmentManager::OnCreate() {
    // Taken before anything is equipped, as Fit destroys a replaced part. A missing part gives
    // null, and Fit then uses the weapon's own transform.
    const auto parentOf = [](const Component* part) { return part ? part->GetTransform().Parent() : nullptr; };
    scope = scopeDefault;
    muzzleParent = parentOf(muzzle);
    magazineParent = parentOf(magazine);
    gripParent = parentOf(grip);
}

void WeaponAttachmentManager::EquipLaser(kit::LaserBehaviour& value) {
    if (laser && laser != &value) Log::Error("{}", laser->Path());
    Fit(laser, value, laserParent);
    // Fit leaves alone a laser that is already under the weapon, so this moves it in that case
    // too.
    if (laserParent) SetParentAtOrigin(value.GetTransform(), *laserParent);
}

void WeaponAttachmentManager::SetParentAtOrigin(Transform& target, Transform& parent) {
    target.SetParent(&parent, Keep::LocalPose);
    target.SetLocalPosition({});
    target.SetLocalRotation({});
}

}  // namespace Tidewrack
