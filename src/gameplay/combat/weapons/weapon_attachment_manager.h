/*
 * Keeps one attachment per slot for a weapon and swaps them in place. Each Equip call goes through
 * Fit, which destroys the previous occupant, stores the new one, raises AttachmentReplaced and
 * then hangs the part below the weapon if it is not there yet. The weapon answers that event by
 * reading the Equipped getters again, so a slot has to be up to date before the event is raised.
 */
#pragma once

#include "engine/scene/object.h"
#include "kit/attachment_behaviours.h"

namespace Tidewrack {

/// Fits attachments to its weapon, and destroys those that they replace.
class WeaponAttachmentManager final : public kit::WeaponAttachmentManagerBehaviour {
public:
    static void Describe(engine::Type<WeaponAttachmentManager>& type);

    // Until OnCreate has filled scope, the default answers, so a weapon can read its scope from a
    // template.
    kit::ScopeBehaviour* GetEquippedScope() const override { return scope ? scope : scopeDefault; }
    kit::ScopeBehaviour* GetEquippedScopeDefault() const override { return scopeDefault; }
    kit::MagazineBehaviour* GetEquippedMagazine() const override { return magazine; }
    kit::MuzzleBehaviour* GetEquippedMuzzle() const override { return muzzle; }
    kit::LaserBehaviour* GetEquippedLaser() const override { return laser; }
    kit::GripBehaviour* GetEquippedGrip() const override { return grip; }
    void EquipScope(kit::ScopeBehaviour& value) override { Fit(scope, value, scopeParent); }
    void EquipMagazine(kit::MagazineBehaviour& value) override { Fit(magazine, value, magazineParent); }
    void EquipMuzzle(kit::MuzzleBehaviour& value) override { Fit(muzzle, value, muzzleParent); }
    void EquipLaser(kit::LaserBehaviour& value) override;
    void EquipGrip(kit::GripBehaviour& value) override { Fit(grip, value, gripParent); }

    static void SetParentAtOrigin(engine::Transform& target, engine::Transform& parent);

private:
    void OnCreate() override;

    /// A character's attachment goes from weapon to weapon, so one that is in the slot may still have to come back.
    template <class T>
    void Fit(engine::Ref<T>& slot, T& value, engine::Transform* parent) {
        if (slot != &value) {
            if (slot) engine::Destroy(slot->GetObject());
            slot = value;
            AttachmentReplaced.Raise();
        }
        // A part that is already below this weapon keeps its place; one from elsewhere is set at
        // the origin of the slot's parent, or of the weapon if that is null.
        if (!value.GetTransform().IsChildOf(GetTransform())) {
            SetParentAtOrigin(value.GetTransform(), parent ? *parent : GetTransform());
        }
    }

    engine::Ref<kit::ScopeBehaviour> scopeDefault;
    engine::Ref<kit::MuzzleBehaviour> muzzle;
    engine::Ref<kit::MagazineBehaviour> magazine;
    engine::Ref<kit::GripBehaviour> grip;
    engine::Ref<engine::Transform> scopeParent;
    engine::Ref<engine::Transform> laserParent;

    engine::Ref<kit::ScopeBehaviour> scope;
    engine::Ref<kit::LaserBehaviour> laser;
    // Where the weapon's own attachments sat.
    engine::Ref<engine::Transform> muzzleParent;
    engine::Ref<engine::Transform> magazineParent;
    engine::Ref<engine::Transform> gripParent;
};

}  // namespace Tidewrack
