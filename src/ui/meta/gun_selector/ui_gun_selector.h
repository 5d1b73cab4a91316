#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_canvas.h"
#include "ui/meta/gun_selector/ui_gun_model.h"
#include "ui/meta/gun_selector/ui_gun_stats.h"

class UIGunSelector;

/// Where the selection screen that was created last can be found.
class UIGunSelectorSO final : public engine::Asset {
public:
    engine::Ref<::UIGunSelector> UIGunSelector;
};

/// Shows weapons one at a time under its own camera, and offers the shown one for a video. What follows a choice is
/// up to whoever listens.
class UIGunSelector final : public Tidewrack::UICanvas {
public:
    static void Describe(engine::Type<UIGunSelector>& type);

    void Open() override;
    void Close() override;

    void Next() { Browse(1); }
    void Previous() { Browse(-1); }
    void UpdateStats();
    /// Scales the bars to the best of the weapons.
    void SetMaxValue();
    void DisableAllExceptCurrent();

    engine::Camera& Camera() const { return *camera; }
    UIGunModel& CurrentGunModel() const { return *gunModels.at(currentIndex); }
    kit::WeaponBehaviour& CurrentGun() const { return CurrentGunModel().WeaponBehaviour(); }
    kit::WeaponBehaviour& CurrentGunPrefab() const { return CurrentGunModel().WeaponBehaviourPrefab(); }
    engine::Object* CurrentBullet() const { return CurrentGunModel().Bullet(); }

    engine::Event<kit::WeaponBehaviour&> OnGet;  ///< With the template.
    engine::Event<> OnNoThanks;

private:
    void OnCreate() override;
    void Browse(int direction);
    void Take();
    void Decline();

    std::vector<engine::Ref<UIGunModel>> gunModels;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<UIGunSelectorSO> gunSelectorSO;
    engine::Ref<engine::Camera> camera;
    engine::Ref<UIGunStats> accuracyStats;
    engine::Ref<UIGunStats> rateStats;
    engine::Ref<UIGunStats> damageStats;
    engine::Ref<engine::Button> btnPrevious;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnNoThanks;
    float offset = 0.6f;  ///< Metres that a model travels along z; "left" is backwards.
    int currentIndex = 0;
};
