/*
 * Gives the popup the label and icon that it fills with a weapon's name and picture, and offers
 * two icon scales for marking a selection.
 */
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Corvale::Hushnook {

/// One weapon on the reel.
class RewardWheelItem final : public engine::Component {
public:
    static void Describe(engine::Type<RewardWheelItem>& type);

    engine::Text& Text() const { return *text; }
    engine::Image& GunIcon() const { return *gunIcon; }

    void SetSelectedScale();
    void SetNotSelectedScale();

private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> gunIcon;
};

}  // namespace Corvale::Hushnook
