#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/render/particle_system.h"
#include "kit/weapon_behaviour.h"

/// One weapon of the selection screen, which slides in and out on scaled time.
class UIGunModel final : public engine::Component {
public:
    static void Describe(engine::Type<UIGunModel>& type);

    /// The instance on show.
    kit::WeaponBehaviour& WeaponBehaviour() const { return *weaponBehaviour; }
    /// The template to hand out.
    kit::WeaponBehaviour& WeaponBehaviourPrefab() const { return *weaponBehaviourPrefab; }
    engine::Object* Bullet() const { return bullet; }
    /// What is moved and scaled.
    engine::Transform& RectTransform() const { return *rectTransform; }

    /// Grows on its way in from `-offset`.
    engine::Tween Appear(engine::Vec3 offset);
    /// Shrinks on its way out to `offset`.
    engine::Tween Disappear(engine::Vec3 offset);

private:
    engine::Tween Slide(engine::Vec3 from, engine::Vec3 to, float scale);

    std::vector<engine::Ref<engine::ParticleSystem>> fx;
    engine::Ref<kit::WeaponBehaviour> weaponBehaviour;
    engine::Ref<kit::WeaponBehaviour> weaponBehaviourPrefab;
    engine::Ref<engine::Object> bullet;
    engine::Ref<engine::Transform> rectTransform;
};
