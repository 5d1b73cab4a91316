/*
 * Turns a value into a share of a bar and lets the bar's width follow. The setters store only the
 * goal, and Update closes in on it frame by frame.
 */
#include "ui/meta/gun_selector/ui_gun_stats.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"

ENGINE_TYPE(UIGunStats);

void UIGunStats::Describe(engine::Type<UIGunStats>& type) {
    type.Field("speed", &UIGunStats::speed)
        .Field("minMaxPercentage", &UIGunStats::minMaxPercentage)
        .Field("IsRevert", &UIGunStats::isRevert)
        .Field("percentage", &UIGunStats::percentage)
        .Required("imgPercentage", &UIGunStats::imgPercentage);
}

void UIGunStats::SetPercentage(float share) {
    percentage = engine::Clamp01(isRevert ? 1 - share : share);
}

void UIGunStats::Update() {
    engine::RectTransform& bar = engine::RectOf(*imgPercentage);
    const float target = engine::RectOf(*bar.Parent()).Size().x * percentage;
    // Covers a part of the remaining gap, so the bar slows as it nears the goal: at speed 2 and a
    // 0.02 s frame, 4% of it.
    bar.SetSizeDelta({engine::Lerp(bar.SizeDelta().x, target, engine::Time::Delta() * speed), bar.SizeDelta().y});
}
