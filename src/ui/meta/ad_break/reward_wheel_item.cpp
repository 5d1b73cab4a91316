/*
 * Eases a reel item's icon to a larger selected size or a smaller unselected one, on unscaled time
 * so that a stopped time scale does not hold it up.
 */
#include "ui/meta/ad_break/reward_wheel_item.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace Corvale::Hushnook {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kUnselectedScale = 0.8f;
constexpr float kScaleSeconds = 0.05f;

}  // namespace

ENGINE_TYPE(RewardWheelItem);

void RewardWheelItem::Describe(engine::Type<RewardWheelItem>& type) {
    type.Required("text", &RewardWheelItem::text).Required("gunIcon", &RewardWheelItem::gunIcon);
}

// The target is absolute, so repeated calls end at 1.1 and do not compound.
void RewardWheelItem::SetSelectedScale() {
    engine::TweenScale(gunIcon->GetTransform(), kSelectedScale, kScaleSeconds).Ease(engine::Ease::InQuad).Unscaled();
}

void RewardWheelItem::SetNotSelectedScale() {
    engine::TweenScale(gunIcon->GetTransform(), kUnselectedScale, kScaleSeconds).Unscaled();
}

}  // namespace Corvale::Hushnook
