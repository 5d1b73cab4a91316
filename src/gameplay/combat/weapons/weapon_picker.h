#pragma once

#include "engine/physics/listeners.h"
#include "gameplay/combat/characters/shooter.h"

/// An attachment that lies about.
class AttachmentPickUp final : public engine::Component {
public:
    enum class Type { Scope, Magazine, Muzzle, Laser, Grip };

    static void Describe(engine::Type<AttachmentPickUp>& type);

    /// Its object becomes the shooter's, on the weapon in hand or else on the next one.
    void Equip(Shooter& shooter);

private:
    Type type = Type::Scope;
};

class AttachmentPrefabs final : public engine::Asset {
public:
    static void Describe(engine::Type<AttachmentPrefabs>& type);

    const std::vector<engine::Ref<AttachmentPickUp>>& List() const { return attachmentPickUpPrefabs; }

private:
    std::vector<engine::Ref<AttachmentPickUp>> attachmentPickUpPrefabs;
};

/// Hands its shooter the loose weapons and attachments that it touches.
class WeaponPicker final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<WeaponPicker>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<Shooter> shooter;
};
