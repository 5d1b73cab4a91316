#pragma once

#include "engine/widgets/image.h"

/// A bar that glides to a share of its parent's width, on scaled time.
class UIGunStats final : public engine::Component {
public:
    static void Describe(engine::Type<UIGunStats>& type);

    /// The values at which the bar is empty and full.
    void SetRange(float min, float max) { minMaxPercentage = {min, max}; }
    /// The bar shows what is left of the whole.
    bool IsRevert() const { return isRevert; }
    void SetIsRevert(bool value) { isRevert = value; }

    void SetValue(float value) { SetPercentage(engine::InverseLerp(minMaxPercentage.x, minMaxPercentage.y, value)); }
    /// From 0 to 1.
    void SetPercentage(float share);

private:
    void Update() override;

    float speed = 2;  ///< Per second.
    engine::Vec2 minMaxPercentage{0, 600};
    bool isRevert = false;
    float percentage = 0;
    engine::Ref<engine::Image> imgPercentage;
};
