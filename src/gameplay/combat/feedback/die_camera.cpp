/*
 * Runs the death view from three channels. The player channel delivers the player, whose OnDie
 * then copies the pose of the player's camera, slows time and starts the pull-back, while
 * LateUpdate keeps turning the view towards the ragdoll. A revive or a loaded level calls Hide,
 * which ends the slow motion early and switches the object off. Whether that object is active also
 * tells whether a death is being shown.
 */
#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/characters/player.h"

using namespace engine;

/// Takes over the view when the player dies: in slow motion it backs away from the killer and watches the body fall.
/// It sits on its camera's own object.
class DieCamera final : public Component {
public:
    static void Describe(Type<DieCamera>& type) {
        type.Found("camera", &DieCamera::camera)
            .Required("reviveEvent", &DieCamera::reviveEvent)
            .Required("playerEvent", &DieCamera::playerEvent)
            .Required("levelLoadedEvent", &DieCamera::levelLoadedEvent);
    }

private:
    static constexpr float kSlowMotion = 0.1f;
    static constexpr float kSequenceSeconds = 2;  ///< Unscaled.
    static constexpr float kPullBack = 4;
    static constexpr float kWallGap = 0.15f;  ///< On the wall itself, the camera would see through it.
    static constexpr float kTurnRate = 3;

    // OnDie does its work only while the object is inactive, so these subscriptions have to hold
    // after Hide has switched it off.
    void OnCreate() override {
        reviveEvent->Register(this, &DieCamera::Hide);
        levelLoadedEvent->Register(this, &DieCamera::Hide);
        playerEvent->Register(this, &DieCamera::OnPlayer);
        Hide();
    }

    void OnPlayer(Ref<Tidewrack::Character> character) {
        player = character.As<Player>();
        player->GetCharacterHealth().OnDie.Add(this, &DieCamera::OnDie);
        Log::Info("[{0}] Player Registered: {1}", "DieCamera", player->Path());
    }

    void OnDie(const CharacterHealth::DieArgs& death) {
        // A second death during the view would read the slowed physics step as the normal one:
        // 0.002 instead of 0.02.
        if (GetObject().IsActiveInHierarchy()) return;
        ragdoll = death.ragdoll;
        SlowTime();

        const Camera& eye = *player->GetCameraWorld();
        Transform& view = camera->GetTransform();
        // The view starts exactly where the player was looking from, so switching cameras does not
        // jump.
        view.SetPose(eye.GetTransform().Position(), eye.GetTransform().Rotation());
        camera->GetObject().SetActive(true);
        camera->SetFieldOfView(eye.FieldOfView());

        const Ray away{view.Position(), AwayFrom(death.hit)};
        // A zero direction gives nothing to cast along, and counts as no wall.
        const auto wall = away.direction == Vec3() ? std::nullopt : Physics::Raycast(away, kPullBack, kDefaultLayer);
        // A pull-back left over from an earlier death would fight the new one over the position.
        KillTweens(view);
        // With a wall met head-on 3 units away, the camera stops at 2.85. With none, it goes the
        // full 4.
        const Vec3 end = wall ? wall->point + wall->normal * kWallGap : away.At(kPullBack);
        // Scaled by the slow motion, these two seconds would last twenty.
        TweenPosition(view, end, kSequenceSeconds).Ease(Ease::OutExpo).Unscaled();
    }

    /// Never downwards.
    Vec3 AwayFrom(const HitArgument& hit) const {
        const Transform& body = player->GetTransform();
        // Prefers the line from the killer to the body, then the hit's own direction, and backs
        // away behind the player if neither is known.
        Vec3 direction = hit.source ? body.Position() - hit.source->GetTransform().Position()
                                    : hit.direction.value_or(-body.Forward());
        // Flattened before normalizing, so the length is still 1 afterwards: (3, -4, 0) becomes
        // (1, 0, 0). A direction straight down becomes zero, which OnDie checks for.
        direction.y = std::max(direction.y, 0.0f);
        return Normalized(direction);
    }

    /// As a factor, so that a pause in the meantime neither stores it nor is undone by its end.
    void SlowTime() {
        Time::SetFactor(this, kSlowMotion);
        const float fixedStep = Time::FixedStep();
        // The step shrinks along with time, so physics runs as many steps per real second as
        // before and the fall stays smooth. A step of 0.02 becomes 0.002.
        Time::SetFixedStep(fixedStep * kSlowMotion);
        restoring = DelayedCall(this, kSequenceSeconds, [this, fixedStep] {
                        Time::ClearFactor(this);
                        Time::SetFixedStep(fixedStep);
                    }).Unscaled();
    }

    void LateUpdate() override {
        if (!ragdoll || ragdoll->RagdollRenderers().empty() || !ragdoll->RagdollRenderers().front()) return;
        Transform& view = camera->GetTransform();
        const Vec3 toBody = ragdoll->RagdollRenderers().front()->GetBounds().Center() - view.Position();
        // Covers a share of the remaining turn: at 60 frames a second, 3 / 60 = 5% each frame,
        // whatever the time factor.
        view.SetRotation(Slerp(view.Rotation(), LookRotation(toBody), Time::UnscaledDelta() * kTurnRate));
    }

    void Hide() {
        // Completing the delayed call, rather than dropping it, gives back the time factor and the
        // physics step when the view ends before its two seconds are up.
        restoring.Complete();
        camera->GetObject().SetActive(false);
    }

    Ref<Camera> camera;
    Ref<AnyChannel> reviveEvent;
    Ref<CharacterEvent> playerEvent;
    Ref<AnyChannel> levelLoadedEvent;

    Ref<Player> player;
    Ref<Ragdoll> ragdoll;
    Tween restoring;
};

ENGINE_TYPE(DieCamera);
