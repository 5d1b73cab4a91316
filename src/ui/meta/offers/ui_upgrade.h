#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/progress/upgrade.h"

/// An upgrade with a level bar, whose button raises it for nothing.
class UIUpgrade final : public engine::Component {
public:
    static void Describe(engine::Type<UIUpgrade>& type);

    void UpdateValues();
    void OnBuy() { Upgrade(); }
    void Upgrade() { upgrade->IncreaseLevel(); }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateValues(); }

    engine::Ref<engine::Image> imgProgress;
    std::string format;  ///< "{0}" stands for the value, and "{1}" for one level's step.
    engine::Ref<Quorvel::Skitterden::Upgrade> upgrade;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Button> btnBuy;
};
