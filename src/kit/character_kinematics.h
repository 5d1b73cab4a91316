#pragma once

#include "kit/character_behaviour.h"

namespace kit {

/// Puts a character's hands on the weapon that it holds, and bends the arms to reach them. A weapon shows where by
/// having parts of the grips' names. While it is disabled, or a weapon has no such part, an arm is as it was authored.
class CharacterKinematics final : public engine::Component {
public:
    /// Three transforms that are placed in world space; the two bones lie along their +z.
    struct Arm {
        static void Describe(engine::Type<Arm>& type);

        std::string grip;
        engine::Ref<engine::Transform> upperArm;  ///< At the shoulder.
        engine::Ref<engine::Transform> forearm;   ///< Its child.
        engine::Ref<engine::Transform> hand;      ///< The forearm's child.
        engine::Vec3 elbow{0, -1, 0};             ///< Which way it bends, in this component's space.

        engine::Ref<engine::Transform> target;
        engine::Quat rest;  ///< Of the upper arm.
        float upperLength = 0;
        float forearmLength = 0;
    };

    static void Describe(engine::Type<CharacterKinematics>& type);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override { Grasp(nullptr); }
    void Grasp(const WeaponBehaviour* weapon);
    void Reach(const Arm& arm) const;

    engine::Ref<CharacterBehaviour> character;
    std::vector<Arm> arms;
    engine::Ref<const WeaponBehaviour> grasped;
};

}  // namespace kit
