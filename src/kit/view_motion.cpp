#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "kit/character_behaviour.h"
#include "kit/movement_behaviour.h"

namespace kit {

using namespace engine;

/// Makes what is held feel heavy: it trails the view, leans into a sidestep, shudders through a burst, floats in a
/// jump and comes up to the eye for aiming. It moves its own object about the pose that it was authored in.
class ViewMotion final : public Component {
public:
    static void Describe(Type<ViewMotion>& type) {
        type.Found("character", &ViewMotion::character, Where::Parents)
            .Found("movement", &ViewMotion::movement, Where::Parents)
            .Field("sharpness", &ViewMotion::sharpness)
            .Field("sway", &ViewMotion::sway)
            .Field("lean", &ViewMotion::lean)
            .Field("recoil", &ViewMotion::recoil)
            .Field("jump", &ViewMotion::jump)
            .Field("portraitOffset", &ViewMotion::portraitOffset);
    }

private:
    static constexpr float kMostSway = 6;       ///< Degrees.
    static constexpr float kMostFloat = 0.04f;  ///< Metres.

    void OnCreate() override {
        rest = GetTransform().LocalPosition();
        restRotation = GetTransform().LocalRotation();
    }

    void LateUpdate() override {
        const float seconds = Time::Delta();
        if (seconds <= 0) return;
        const ScopeBehaviour* scope = AimedScope();

        // Look input is a turn, so what it adds up to does not depend on the frame rate.
        const Vec2 turn = character->GetInputLook() * sway * (scope ? scope->GetSwayMultiplier() : 1);
        angles += Vec3(turn.y, -turn.x, 0);
        if (const int shots = character->GetShotsFired(); shots > std::exchange(shotsSeen, shots)) {
            angles += Vec3(Random::InsideUnitCircle() * recoil, 0);
        }

        Vec3 wantedAngles =
            scope ? scope->GetOffsetAimingRotation() : kForward * -lean * character->GetInputMovement().x;
        const Vec3 hip = Device::Current().IsPortrait() ? portraitOffset : Vec3();
        Vec3 wantedOffset = scope ? scope->GetOffsetAimingLocation() : hip;
        if (movement) wantedOffset.y -= std::clamp(movement->GetVelocity().y * jump, -kMostFloat, kMostFloat);

        const float share = Smoothing(sharpness, seconds);
        angles = Mix(glm::clamp(angles, -kMostSway, kMostSway), wantedAngles, share);
        offset = Mix(offset, wantedOffset, share);
        raised = Mix(raised, scope ? 1.0f : 0.0f, share);
        GetTransform().SetLocalPosition(rest + offset);
        GetTransform().SetLocalRotation(Slerp(restRotation, Quat{}, raised) * Euler(angles));
    }

    const ScopeBehaviour* AimedScope() const {
        const WeaponBehaviour* weapon = character->IsAiming() ? character->HeldWeapon() : nullptr;
        return weapon && weapon->GetAttachmentManager() ? weapon->GetAttachmentManager()->GetEquippedScope() : nullptr;
    }

    Ref<CharacterBehaviour> character;
    Ref<MovementBehaviour> movement;
    float sharpness = 12;
    float sway = 20;      ///< Degrees to one unit of look input.
    float lean = 4;       ///< Degrees in a full sidestep.
    float recoil = 1.2f;  ///< Degrees, at most, to one shot.
    float jump = 0.006f;  ///< Metres to one metre a second.
    Vec3 portraitOffset;  ///< Keeps it in view on an upright screen.

    Vec3 rest;
    Quat restRotation;
    float raised = 0;  ///< From 0 at the hip to 1 at the eye, where it points straight ahead.
    Vec3 offset;
    Vec3 angles;
    int shotsSeen = 0;
};

ENGINE_TYPE(ViewMotion);

}  // namespace kit
