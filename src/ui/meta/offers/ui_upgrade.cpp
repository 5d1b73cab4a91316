/*
 * Draws an upgrade's level, value and fill bar, and raises the level on a click. Redrawing hangs
 * on the upgrade's `Upgraded` event rather than on the button, so a change announced from
 * elsewhere shows here too.
 */
#include "ui/meta/offers/ui_upgrade.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/meta/number_text.h"

namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(UIUpgrade);

void UIUpgrade::Describe(engine::Type<UIUpgrade>& type) {
    type.Required("imgProgress", &UIUpgrade::imgProgress)
        .Field("format", &UIUpgrade::format)
        .Required("upgrade", &UIUpgrade::upgrade)
        .Required("txtLevel", &UIUpgrade::txtLevel)
        .Required("txtValue", &UIUpgrade::txtValue)
        .Required("btnBuy", &UIUpgrade::btnBuy);
}

void UIUpgrade::UpdateValues() {
    const int level = upgrade->Level();
    txtLevel->SetText(level == 0 ? "Lv. " : engine::Format("Lv. {}", level));
    // The format is authored, so it is only known at run time: "{0} (+{1})" with 1.5 and 0.25
    // gives "1.5 (+0.25)".
    txtValue->SetText(engine::Format(engine::Runtime(format), NumberText::Plain(upgrade->Value()),
                                     NumberText::Plain(upgrade->IncreaseValue())));
    // Level 3 of 12 fills a quarter of the bar.
    const float share = engine::InverseLerp(0, static_cast<float>(upgrade->MaxLevel()), static_cast<float>(level));
    engine::TweenFill(imgProgress, share, kFillSeconds);
}

void UIUpgrade::OnCreate() {
    btnBuy->Clicked.Add(this, &UIUpgrade::OnBuy);
    upgrade->Upgraded.Add(this, &UIUpgrade::UpdateValues);
}
