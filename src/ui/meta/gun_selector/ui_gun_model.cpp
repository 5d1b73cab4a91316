/*
 * Plays a weapon model's entrance and exit. Both go through Slide, which moves and scales the
 * transform together and hands back the sequence, so that the caller can add what happens at the
 * end.
 */
#include "ui/meta/gun_selector/ui_gun_model.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(UIGunModel);

void UIGunModel::Describe(engine::Type<UIGunModel>& type) {
    type.Field("fx", &UIGunModel::fx)
        .Found("WeaponBehaviour", &UIGunModel::weaponBehaviour, engine::Where::Children)
        .Required("WeaponBehaviourPrefab", &UIGunModel::weaponBehaviourPrefab)
        .Field("Bullet", &UIGunModel::bullet)
        .Found("RectTransform", &UIGunModel::rectTransform);
}

engine::Tween UIGunModel::Appear(engine::Vec3 offset) {
    for (const auto& effect : fx) effect->Play();
    rectTransform->SetLocalScale(0);
    // The offset is where a leaving model goes, so the entering one starts opposite: for z = -0.6
    // it comes from 0.6 and stops at the origin.
    return Slide(-offset, {}, 1);
}

engine::Tween UIGunModel::Disappear(engine::Vec3 offset) {
    for (const auto& effect : fx) effect->Stop();
    return Slide({}, offset, 0);
}

engine::Tween UIGunModel::Slide(engine::Vec3 from, engine::Vec3 to, float scale) {
    // The sequence's target is the transform too, so a model that is called back never finishes leaving.
    engine::KillTweens(rectTransform);
    // Only the position is set here. The scale carries on from its present value, so a model sent
    // away half grown shrinks from there.
    rectTransform->SetLocalPosition(from);
    return engine::Sequence(rectTransform)
        .Append(engine::TweenPosition(rectTransform, to, kSlideSeconds, engine::Space::Local))
        .Join(engine::TweenScale(rectTransform, scale, kSlideSeconds));
}
