/*
 * Turns a trigger pull into shots and keeps the count of rounds. Fire takes one round off, then
 * calls Shoot for each pellet; Shoot casts a ray from the eye, sends a pooled projectile from the
 * muzzle to the spot, and hands a hit to Strike for damage and push. The figures that depend on
 * attachments come from references which ReadAttachments refreshes at load, at creation and
 * whenever the attachment manager reports a replacement.
 */
#include "gameplay/combat/weapons/weapon_battle_royale.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/describe.h"
#include "engine/services/service.h"
#include "gameplay/combat/target.h"
#include "kit/audio_service.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(WeaponBattleRoyale);

namespace {

constexpr float kHapticLevel = 0.3f;
constexpr float kBodyImpulse = 10;

}  // namespace

void WeaponBattleRoyale::Describe(Type<WeaponBattleRoyale>& type) {
    type.Required("weaponName", &WeaponBattleRoyale::weaponName)
        .Field("collisionLayer", &WeaponBattleRoyale::collisionLayer)
        .Field("fireHapticClip", &WeaponBattleRoyale::fireHapticClip)
        .Field("damage", &WeaponBattleRoyale::damage)
        .Field("multiplierMovementSpeed", &WeaponBattleRoyale::multiplierMovementSpeed)
        .Field("projectileImpactEffectHandler", &WeaponBattleRoyale::projectileImpactEffectHandler)
        .Field("automatic", &WeaponBattleRoyale::automatic)
        .Field("boltAction", &WeaponBattleRoyale::boltAction)
        .Count("shotCount", &WeaponBattleRoyale::shotCount)
        .Field("spread", &WeaponBattleRoyale::spread)
        .Field("projectileImpulse", &WeaponBattleRoyale::projectileImpulse)
        .Field("roundsPerMinutes", &WeaponBattleRoyale::roundsPerMinutes)
        .Field("cycledReload", &WeaponBattleRoyale::cycledReload)
        .Field("canReloadWhenFull", &WeaponBattleRoyale::canReloadWhenFull)
        .Field("automaticReloadOnEmpty", &WeaponBattleRoyale::automaticReloadOnEmpty)
        .Field("automaticReloadOnEmptyDelay", &WeaponBattleRoyale::automaticReloadOnEmptyDelay)
        .Field("socketEjection", &WeaponBattleRoyale::socketEjection)
        .Field("canReloadAimed", &WeaponBattleRoyale::canReloadAimed)
        .Field("prefabCasing", &WeaponBattleRoyale::prefabCasing)
        .Field("prefabProjectile", &WeaponBattleRoyale::prefabProjectile)
        .Field("controller", &WeaponBattleRoyale::controller)
        .Field("spriteBody", &WeaponBattleRoyale::spriteBody)
        .Field("audioClipHolster", &WeaponBattleRoyale::audioClipHolster)
        .Field("audioClipUnholster", &WeaponBattleRoyale::audioClipUnholster)
        .Field("audioClipReload", &WeaponBattleRoyale::audioClipReload)
        .Field("audioClipReloadEmpty", &WeaponBattleRoyale::audioClipReloadEmpty)
        .Field("audioClipReloadOpen", &WeaponBattleRoyale::audioClipReloadOpen)
        .Field("audioClipReloadInsert", &WeaponBattleRoyale::audioClipReloadInsert)
        .Field("audioClipReloadClose", &WeaponBattleRoyale::audioClipReloadClose)
        .Field("audioClipFireEmpty", &WeaponBattleRoyale::audioClipFireEmpty)
        .Field("audioClipBoltAction", &WeaponBattleRoyale::audioClipBoltAction)
        .Field("WeaponType", &WeaponBattleRoyale::weaponType)
        .Field("gunImage", &WeaponBattleRoyale::gunImage)
        .Found("animator", &WeaponBattleRoyale::animator)
        .Found("attachmentManager", &WeaponBattleRoyale::attachmentManager);
}

void WeaponBattleRoyale::OnCreate() {
    if (attachmentManager) attachmentManager->AttachmentReplaced.Add(this, &WeaponBattleRoyale::ReadAttachments);
    // One that is picked up in mid-frame must not read as empty until it starts.
    ReadAttachments();
    // Has to follow ReadAttachments: with no magazine known the size is 0, and the weapon would
    // have no rounds.
    FillAmmunition(0);
}

void WeaponBattleRoyale::ReadAttachments() {
    if (!attachmentManager) return;
    scopeBehaviour = attachmentManager->GetEquippedScope();
    magazineBehaviour = attachmentManager->GetEquippedMagazine();
    muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
    laserBehaviour = attachmentManager->GetEquippedLaser();
    gripBehaviour = attachmentManager->GetEquippedGrip();
}

bool WeaponBattleRoyale::HasScopeOrComplain() const {
    if (!scopeBehaviour) Log::Error("Weapon has no scope equipped!");
    return scopeBehaviour != nullptr;
}

int WeaponBattleRoyale::MagazineSize() const {
    return magazineBehaviour ? magazineBehaviour->GetAmmunitionTotal() : 0;
}

AudioClip* WeaponBattleRoyale::GetAudioClipFire() const {
    return muzzleBehaviour ? muzzleBehaviour->GetAudioClipFire() : nullptr;
}

int WeaponBattleRoyale::GetAmmunitionCurrent() const {
    // The inner minimum covers a smaller magazine fitted since the last fill: 30 rounds count as
    // 10 in a magazine of 10. The bonus comes on top, so -3 with a bonus of 5 reads as 2, and the
    // outer maximum keeps the result at 0 if the bonus is lowered after it was spent.
    return std::max(std::min(ammunitionCurrent, MagazineSize()) + bonusAmmo, 0);
}

int WeaponBattleRoyale::GetAmmunitionTotal() const {
    return MagazineSize() + bonusAmmo;
}

float WeaponBattleRoyale::GetFieldOfViewMultiplierAim() const {
    return HasScopeOrComplain() ? scopeBehaviour->GetFieldOfViewMultiplierAim() : 1;
}

float WeaponBattleRoyale::GetFieldOfViewMultiplierAimWeapon() const {
    return HasScopeOrComplain() ? scopeBehaviour->GetFieldOfViewMultiplierAimWeapon() : 1;
}

void WeaponBattleRoyale::Fire(float spreadMultiplier) {
    if (!muzzleBehaviour) return;

    if (animator) animator->Play("Fire", 0);
    // The magazine is used up first and then the bonus: with a bonus of 5 the count runs on from 0
    // down to -5 and stops there. A shot goes off even when no round is left, so callers have to
    // ask HasAmmunition first.
    ammunitionCurrent = std::max(std::min(ammunitionCurrent, MagazineSize()) - 1, -bonusAmmo);
    // Asked after the round is taken off, so that the last shot is the one that leaves the slide
    // back.
    if (!HasAmmunition()) SetSlideBack(1);
    muzzleBehaviour->Effect();
    if (IHaptics* haptics = FindService<IHaptics>(); haptics && fireHapticClip) {
        haptics->SetOutputLevel(kHapticLevel);
        haptics->Play(*fireHapticClip);
    }
    for (int i = 0; i < shotCount; ++i) Shoot(muzzleBehaviour->GetSocket().Position(), spread * spreadMultiplier);
}

void WeaponBattleRoyale::Shoot(Vec3 muzzlePosition, float spreadDegrees) {
    const Transform& eye = AimOrigin();
    // The random offset is at most spreadDegrees long before its z is set to 0: a spread of 0.25
    // and a multiplier of 2 allow 0.5. With a multiplier of 0 the shot keeps the eye's rotation.
    const Vec3 scatter =
        eye.TransformDirection(QuorvelExtensions::Set(Random::InsideUnitSphere() * spreadDegrees, {.z = 0}));
    const Quat rotation = Euler(eye.EulerAngles() + scatter);
    Projectile& projectile = SimplePool::Spawn(*prefabProjectile, muzzlePosition, rotation);

    // Cast from the eye and not the muzzle, so what is hit lies along the holder's aim even where
    // the muzzle is off to the side.
    const Ray ray{eye.Position(), rotation * kForward};
    const auto hit = Physics::Raycast(ray, kInfinity, collisionLayer);
    if (!hit) {
        // A miss still shows a projectile, sent along the ray to a point at twice
        // projectileImpulse, and skips effect and damage.
        projectile.FlyPast(ray.At(projectileImpulse * 2));
        return;
    }
    if (projectileImpactEffectHandler) projectileImpactEffectHandler->TryHandleImpact(*hit);
    projectile.FlyInto(hit->point);
    Strike(*hit, ray.direction);
}

void WeaponBattleRoyale::Strike(const RaycastHit& hit, Vec3 direction) {
    if (ITarget* target = hit.GetTransform().Get<ITarget>()) {
        // A damage range of 10 to 15 with a bonus of 5 gives 15 to 20, drawn afresh for each
        // pellet.
        target->Hit({.damage = QuorvelExtensions::Random(damage) + bonusDamage,
                     .position = hit.point,
                     .normal = hit.normal,
                     .direction = direction,
                     .collider = hit.collider,
                     .impulse = projectileImpulse * 0.5f,
                     .source = GetObject()});
    }
    // Pushes a body even when it is no target, by a fixed amount that does not depend on
    // projectileImpulse.
    if (hit.rigidbody) hit.rigidbody->AddForce(direction * kBodyImpulse, ForceMode::Impulse);
}

void WeaponBattleRoyale::Reload() {
    kit::AudioLocator::Get().PlayOneShot(HasAmmunition() ? audioClipReload : audioClipReloadEmpty);
    if (!animator) return;
    animator->SetBool("Reloading", true);
    animator->Play(ReloadState(), 0);
}

void WeaponBattleRoyale::FillAmmunition(int amount) {
    // Zero asks for a full magazine. Other amounts are added and held to the magazine: 28 + 5
    // gives 30 in one of 30, and a count below zero comes back to at least 0.
    ammunitionCurrent = amount == 0 ? MagazineSize() : std::clamp(ammunitionCurrent + amount, 0, MagazineSize());
}

void WeaponBattleRoyale::SetSlideBack(int back) {
    if (animator) animator->SetBool("Slide Back", back != 0);
}

void WeaponBattleRoyale::EjectCasing() {
    if (prefabCasing && socketEjection) {
        Instantiate(*prefabCasing, {socketEjection->Position(), socketEjection->Rotation()});
    }
}

void WeaponBattleRoyale::SetIsUnlimitedBullet(bool value) {
    isUnlimitedBullet = value;
    FillAmmunition(0);
}
