#pragma once

#include "engine/audio/audio_source.h"
#include "engine/input/player_input.h"
#include "gameplay/combat/characters/shooter.h"
#include "gameplay/combat/game_result.h"
#include "gameplay/combat/sensing/character_detector.h"
#include "kit/camera_look.h"

/// The hero. It fires by hand and at whatever its aim rests on, reloads by itself, and comes back on a revive. It
/// stands in third person, deaf to the controls, until a level calls `SetFirstPerson`.
class Player final : public Shooter, public IPerson {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<Player>& type);

    engine::Camera* GetCameraWorld() const override { return cameraWorld; }
    engine::Camera* GetCameraDepth() const override { return cameraDepth; }
    void AnimationEndedHolster() override;
    void PickupWeapon(WeaponBattleRoyale& weapon) override;

    void Heal(int health);
    void SetFirstPerson(const Callback& onCompleted = {});
    /// The camera pulls back, and the hero dances.
    void SetThirdPerson(Callback onCompleted = {});
    /// A burst ends in a frame in which neither the trigger nor the auto-aim asked for a shot.
    void ResetShotIfWasNotFired();

    bool IsThirdPerson() const { return isThirdPerson; }
    void SetIsThirdPerson(bool value) { isThirdPerson = value; }
    engine::Camera& ThirdPersonCamera() const { return *thirdPersonCamera; }
    engine::MeshRenderer& ThirdPersonSkinnedMeshRenderer() const { return *thirdPersonSkinnedMeshRenderer; }
    CharacterDetector* GetCharacterDetector() const { return characterDetector; }

private:
    void OnCreate() override;
    void Update() override;

    // In player_controls.cpp.
    void BindControls(engine::PlayerInput& input);
    void OnTryFire(const engine::InputContext& context);
    void OnTryPlayReload(const engine::InputContext& context);
    void OnTryInspect(const engine::InputContext& context);
    void OnTryAiming(const engine::InputContext& context);
    void OnTryMelee(const engine::InputContext& context);
    void OnTryRun(const engine::InputContext& context);
    void OnTryJump(const engine::InputContext& context);
    void OnMove(const engine::InputContext& context);
    void OnLook(const engine::InputContext& context);

    /// What the auto-aim and a melee weapon do in place of the trigger.
    void OnTryFire() { TryAutoFire(); }
    /// For a scene without a level manager.
    void TakeControl() { SetFirstPerson(); }
    void FeedAnimator();
    void BlendCameras();
    void ShowView(bool thirdPerson);
    void OnDie(const CharacterHealth::DieArgs& death);
    void OnRevive();
    engine::Routine PlayHealing();

    engine::Ref<kit::CameraLook> cameraLook;
    engine::Ref<CharacterDetector> characterDetector;
    engine::Ref<CharacterEvent> characterEvent;
    engine::Ref<GameResultEvent> gameResultEvent;
    engine::Ref<engine::AnyChannel> reviveEvent;
    engine::Ref<engine::VectorEvent> shotPositionEvent;
    float runningInterpolationSpeed = 12;
    engine::Ref<engine::AnimatorController> thirdPersonController;
    engine::Ref<engine::AnimatorController> thirdPersonVictoryController;
    engine::Ref<engine::AnimatorController> firstPersonController;
    engine::Ref<engine::MeshRenderer> thirdPersonSkinnedMeshRenderer;  ///< Each body is shown with all below it.
    engine::Ref<engine::MeshRenderer> firstPersonSkinnedMeshRenderer;
    engine::Ref<engine::Transform> firstPersonCameraStaticTransform;
    float aimingSpeedMultiplier = 1;
    float dampTimeTurning = 0.4f;
    float dampTimeLocomotion = 0.15f;
    float dampTimeAiming = 0.3f;
    engine::Ref<engine::Camera> cameraWorld;
    engine::Ref<engine::Camera> cameraDepth;
    engine::Ref<engine::Camera> thirdPersonCamera;
    engine::Ref<engine::Light> thirdPersonLight;
    float fieldOfView = 100;
    float fieldOfViewRunningMultiplier = 1.05f;
    float fieldOfViewWeapon = 55;
    bool holdToRun = true;  ///< Otherwise each press toggles.
    bool holdToAim = true;
    engine::Ref<engine::ParticleSystem> healingFx;
    engine::Ref<engine::AudioSource> healingSound;

    float aimingAlpha = 0;
    float runningAlpha = 0;
    engine::Vec3 initialThirdPersonCameraPosition;
    engine::Vec3 initialThirdPersonCameraEulerAngles;
    engine::Vec3 initialPosition;  ///< The world camera's.
    engine::Quat initialRotation;
    engine::RoutineHandle healing;
    bool isThirdPerson = true;
};
