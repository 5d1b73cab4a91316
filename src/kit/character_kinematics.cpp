/*
 * Poses two-bone arms so that the hands meet the grips of the held weapon. A change of weapon
 * resets the arms and looks up new targets; after that, each arm with a target is solved anew in
 * LateUpdate from where its shoulder and grip are.
 */
#include "kit/character_kinematics.h"

#include "engine/scene/describe.h"
#include "engine/scene/object_path.h"

namespace kit {

using namespace engine;

ENGINE_TYPE(CharacterKinematics);

void CharacterKinematics::Arm::Describe(Type<Arm>& type) {
    type.Required("grip", &Arm::grip)
        .Required("upperArm", &Arm::upperArm)
        .Required("forearm", &Arm::forearm)
        .Required("hand", &Arm::hand)
        .Field("elbow", &Arm::elbow);
}

void CharacterKinematics::Describe(Type<CharacterKinematics>& type) {
    type.Found("character", &CharacterKinematics::character, Where::Parents).Field("arms", &CharacterKinematics::arms);
}

void CharacterKinematics::OnCreate() {
    for (Arm& arm : arms) {
        // The authored pose has to be measured here, before Reach first overwrites it.
        arm.rest = arm.upperArm->LocalRotation();
        arm.upperLength = Length(arm.forearm->LocalPosition());
        arm.forearmLength = Length(arm.hand->LocalPosition());
    }
}

void CharacterKinematics::LateUpdate() {
    if (const WeaponBehaviour* weapon = character->HeldWeapon(); grasped != weapon) Grasp(weapon);
    for (const Arm& arm : arms) {
        if (arm.target) Reach(arm);
    }
}

void CharacterKinematics::Grasp(const WeaponBehaviour* weapon) {
    grasped = weapon;
    for (Arm& arm : arms) {
        arm.target = weapon ? FindBelow(weapon->GetTransform(), arm.grip) : nullptr;
        // Reach turns all three parts and may move the forearm off the upper arm's end, so the
        // authored pose is put back. An arm without a target then simply stays in it.
        arm.upperArm->SetLocalRotation(arm.rest);
        arm.forearm->SetLocalPosition(kForward * arm.upperLength);
        arm.forearm->SetLocalRotation({});
        arm.hand->SetLocalRotation({});
    }
}

void CharacterKinematics::Reach(const Arm& arm) const {
    const float scale = arm.upperArm->WorldScale().z;
    const float upper = arm.upperLength * scale;
    const float lower = arm.forearmLength * scale;
    const Vec3 shoulder = arm.upperArm->Position();
    const Vec3 wrist = arm.target->Position();
    const Vec3 direction = Normalized(wrist - shoulder);
    // The lower bound keeps the division below from dividing by zero when the grip lies at the
    // shoulder.
    const float span = std::max(Distance(shoulder, wrist), 1e-4f);

    // The law of cosines, measured back from the wrist: a grip out of reach parts the elbow, never the hand.
    const float back = std::clamp((Square(span) + Square(lower) - Square(upper)) / (2 * span), -lower, lower);
    const Vec3 outwards = Normalized(ProjectOnPlane(GetTransform().TransformDirection(arm.elbow), direction));
    // With bones of 0.3 and 0.4 and a span of 0.5, `back` is 0.32 and the elbow stands out by
    // 0.24, which is 0.3 from the shoulder. With a span of 1, `back` is held at 0.4 and the arm is
    // straight.
    const Vec3 elbow = wrist - direction * back + outwards * std::sqrt(Square(lower) - Square(back));

    // Parent before child, since turning the upper arm carries the forearm along.
    arm.upperArm->SetRotation(LookRotation(elbow - shoulder, -outwards));
    arm.forearm->SetPose(elbow, LookRotation(wrist - elbow, -outwards));
    arm.hand->SetRotation(arm.target->Rotation());
}

}  // namespace kit
