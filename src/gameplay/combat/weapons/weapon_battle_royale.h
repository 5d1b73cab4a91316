/*
 * Describes one firearm to the rest of the game: its tuning as content sets it, and the state that
 * play changes, such as rounds, bonuses and aim origin. The getters for rounds and damage add the
 * bonuses at the time of asking, so a changed bonus shows at once. Fire sound, field of view and
 * magazine size come from the attachments and are only known once ReadAttachments has run. For
 * shots to follow the holder's view, SetAimOrigin has to come before Fire.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/services/haptics.h"
#include "gameplay/combat/weapons/projectile.h"
#include "gameplay/combat/weapons/projectile_impact_effect_handler.h"
#include "kit/weapon_behaviour.h"

enum class WeaponType { None, Primary, Pistol, Knife };

/// A firearm. Its shots strike at once; the projectile that flies to the spot is only for show.
class WeaponBattleRoyale : public kit::WeaponBehaviour {
public:
    static void Describe(engine::Type<WeaponBattleRoyale>& type);

    std::string_view GetName() const override { return weaponName; }
    engine::Sprite* GetSpriteBody() const override { return spriteBody; }
    float GetMultiplierMovementSpeed() const override { return multiplierMovementSpeed; }
    engine::AudioClip* GetAudioClipHolster() const override { return audioClipHolster; }
    engine::AudioClip* GetAudioClipUnholster() const override { return audioClipUnholster; }
    engine::AudioClip* GetAudioClipReload() const override { return audioClipReload; }
    engine::AudioClip* GetAudioClipReloadEmpty() const override { return audioClipReloadEmpty; }
    engine::AudioClip* GetAudioClipReloadOpen() const override { return audioClipReloadOpen; }
    engine::AudioClip* GetAudioClipReloadInsert() const override { return audioClipReloadInsert; }
    engine::AudioClip* GetAudioClipReloadClose() const override { return audioClipReloadClose; }
    engine::AudioClip* GetAudioClipFireEmpty() const override { return audioClipFireEmpty; }
    engine::AudioClip* GetAudioClipBoltAction() const override { return audioClipBoltAction; }
    engine::AudioClip* GetAudioClipFire() const override;
    int GetAmmunitionCurrent() const override;
    int GetAmmunitionTotal() const override;
    // The least that one pellet does, bonus included: a range of 10 to 15 with a bonus of 5
    // reports 15.
    float GetDamage() const override { return damage.x + bonusDamage; }
    bool HasCycledReload() const override { return cycledReload; }
    engine::Animator* GetAnimator() const override { return animator; }
    bool CanReloadAimed() const override { return canReloadAimed; }
    bool IsAutomatic() const override { return automatic; }
    bool HasAmmunition() const override { return GetAmmunitionCurrent() > 0; }
    // Bonus rounds count too: with a magazine of 30 and a bonus of 5, 35 is full and 34 is not.
    bool IsFull() const override { return GetAmmunitionCurrent() == GetAmmunitionTotal(); }
    bool IsBoltAction() const override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() const override { return automaticReloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() const override { return automaticReloadOnEmptyDelay; }
    bool CanReloadWhenFull() const override { return canReloadWhenFull; }
    // Counted per minute, so the default of 200 means 0.3 seconds from shot to shot.
    float GetRateOfFire() const override { return static_cast<float>(roundsPerMinutes); }
    float GetSpread() const override { return spread; }
    float GetFieldOfViewMultiplierAim() const override;
    float GetFieldOfViewMultiplierAimWeapon() const override;
    engine::AnimatorController* GetAnimatorController() const override { return controller; }
    kit::WeaponAttachmentManagerBehaviour* GetAttachmentManager() const override { return attachmentManager; }

    void Fire(float spreadMultiplier) override;
    void Reload() override;
    void FillAmmunition(int amount) override;
    void SetSlideBack(int back) override;
    void EjectCasing() override;

    const std::string& WeaponName() const { return weaponName; }
    WeaponType GetWeaponType() const { return weaponType; }
    /// Its icon on the reward reel.
    engine::Sprite* GunImage() const { return gunImage; }
    // Only stores the controller for GetAnimatorController to hand out; the animator itself is not
    // touched.
    void SetAnimatorController(engine::Ref<engine::AnimatorController> value) { controller = value; }
    /// Where its rays start and which way they point: the holder's eye. Without a holder, its own transform.
    engine::Transform& AimOrigin() const { return aimOrigin ? *aimOrigin : GetTransform(); }
    void SetAimOrigin(engine::Ref<engine::Transform> value) { aimOrigin = value; }
    bool IsUnlimitedBullet() const { return isUnlimitedBullet; }
    /// Also fills the magazine.
    void SetIsUnlimitedBullet(bool value);
    float BonusDamage() const { return bonusDamage; }
    void SetBonusDamage(float value) { bonusDamage = value; }
    int BonusAmmo() const { return bonusAmmo; }
    // Needs no fill to take effect: 30 of 30 becomes 35 of 35 with a bonus of 5.
    void SetBonusAmmo(int value) { bonusAmmo = value; }

protected:
    void OnCreate() override;
    // Fills once more after OnCreate, so a larger magazine fitted in between starts full.
    void Start() override { FillAmmunition(0); }

    engine::Vec2 damage;  ///< The least and the most of one shot.

private:
    /// So that a template has its figures too.
    void AfterLoad() override { ReadAttachments(); }
    void ReadAttachments();
    bool HasScopeOrComplain() const;
    // Zero without a magazine, which leaves only bonus rounds to fire.
    int MagazineSize() const;

    // Handles one pellet; Fire calls it shotCount times for a single round.
    void Shoot(engine::Vec3 muzzlePosition, float spreadDegrees);
    void Strike(const engine::RaycastHit& hit, engine::Vec3 direction);

    std::string weaponName;
    // Layers that the aiming ray can hit; a shot passes through things on others without effect or
    // damage.
    engine::LayerMask collisionLayer;
    engine::Ref<engine::HapticClip> fireHapticClip;
    float multiplierMovementSpeed = 1;
    engine::Ref<ProjectileImpactEffectHandler> projectileImpactEffectHandler;
    bool automatic = false;
    bool boltAction = false;
    int shotCount = 1;  ///< Pellets to one round.
    float spread = 0.25f;
    // Serves two ends: doubled, it is how far off a missed projectile is sent; halved, it is the
    // impulse reported to a target. The default of 400 gives 800 and 200.
    float projectileImpulse = 400;
    int roundsPerMinutes = 200;
    bool cycledReload = false;
    bool canReloadWhenFull = true;
    bool automaticReloadOnEmpty = false;
    float automaticReloadOnEmptyDelay = 0.25f;
    engine::Ref<engine::Transform> socketEjection;
    bool canReloadAimed = true;
    engine::Ref<engine::Object> prefabCasing;
    // Shoot spawns one for each pellet, hit or miss, so a weapon that fires has to have it.
    engine::Ref<Projectile> prefabProjectile;
    engine::Ref<engine::AnimatorController> controller;
    engine::Ref<engine::Sprite> spriteBody;
    engine::Ref<engine::AudioClip> audioClipHolster;
    engine::Ref<engine::AudioClip> audioClipUnholster;
    engine::Ref<engine::AudioClip> audioClipReload;
    engine::Ref<engine::AudioClip> audioClipReloadEmpty;
    engine::Ref<engine::AudioClip> audioClipReloadOpen;
    engine::Ref<engine::AudioClip> audioClipReloadInsert;
    engine::Ref<engine::AudioClip> audioClipReloadClose;
    engine::Ref<engine::AudioClip> audioClipFireEmpty;
    engine::Ref<engine::AudioClip> audioClipBoltAction;
    WeaponType weaponType = WeaponType::None;
    engine::Ref<engine::Sprite> gunImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<kit::WeaponAttachmentManagerBehaviour> attachmentManager;

    int ammunitionCurrent = 0;  ///< Without the bonus, so negative while the bonus rounds are being spent.
    // This and the next four are copies of what the attachment manager reports, and
    // ReadAttachments overwrites them at each replacement. Fit parts through the manager, not by
    // setting these.
    engine::Ref<kit::ScopeBehaviour> scopeBehaviour;
    engine::Ref<kit::MagazineBehaviour> magazineBehaviour;
    engine::Ref<kit::MuzzleBehaviour> muzzleBehaviour;
    engine::Ref<kit::LaserBehaviour> laserBehaviour;
    engine::Ref<kit::GripBehaviour> gripBehaviour;
    float bonusDamage = 0;
    int bonusAmmo = 0;
    engine::Ref<engine::Transform> aimOrigin;
    // Fire takes rounds off whatever this says; the flag is for those who ask IsUnlimitedBullet.
    bool isUnlimitedBullet = false;
};
