/*
 * Plays a burst of coins. `OnCreate` gathers the children once and hides them, and `Play` resolves
 * its source to a screen point, moves this object there and launches each coin. A coin scatters,
 * waits, flies to the destination, then hides itself and raises `OnCompleted`. The same coins
 * serve every burst, so children added after creation take no part.
 */
#include "ui/framework/gold_reward.h"

#include "engine/core/random.h"
#include "engine/motion/transform_tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/widgets/canvas.h"

namespace Tidewrack {

using engine::Ease;
using engine::Vec2;

ENGINE_TYPE(GoldReward);

void GoldReward::Describe(engine::Type<GoldReward>& type) {
    type.Field("range", &GoldReward::range)
        .Field("timeFloat", &GoldReward::timeFloat)
        .Field("timeFly", &GoldReward::timeFly)
        .Field("delayPerCoin", &GoldReward::delayPerCoin)
        .Required("destination", &GoldReward::destination)
        .Required("coinSoundPlayer", &GoldReward::coinSoundPlayer)
        .Field("OnCompleted", &GoldReward::OnCompleted);
}

void GoldReward::Play(const engine::Transform& source) {
    if (const auto* widget = dynamic_cast<const engine::RectTransform*>(&source)) {
        Play(*widget);
    } else if (const engine::Camera* camera = engine::Camera::Main()) {
        // A scene position needs the main camera; without one nothing plays and `OnCompleted` is
        // not raised.
        Play(Vec2(camera->WorldToScreenPoint(source.Position())));
    }
}

void GoldReward::Play(const engine::RectTransform& source) {
    Play(engine::ScreenPointOf(source));
}

void GoldReward::Play(Vec2 screenPoint) {
    GetTransform().SetLocalPosition({engine::ScreenToLocal(*GetTransform().Parent(), screenPoint), 0});
    float flightDelay = timeFloat;
    for (int i = 0; i < std::ssize(coins); ++i) {
        // The flight waits for the burst and then for the coins before it: with `timeFloat` 0.5
        // and `delayPerCoin` 0.03, the first three coins leave at 0.5, 0.53 and 0.56.
        flightDelay = timeFloat + delayPerCoin * static_cast<float>(i);
        Launch(coins[i], flightDelay);
    }
    // `flightDelay` still holds the last coin's value, so the sound plays once, as that coin sets
    // off.
    engine::DelayedCall(this, flightDelay, [this] { coinSoundPlayer->Play(); }).Unscaled();
}

void GoldReward::OnCreate() {
    for (const engine::Transform* child : GetTransform().Children()) {
        coins.push_back(engine::RectOf(*child));
        child->GetObject().SetActive(false);
    }
}

void GoldReward::Launch(engine::Ref<engine::RectTransform> coin, float flightDelay) {
    coin->GetObject().SetActive(true);
    coin->SetAnchoredPosition({});
    // A `range` of (20, 100) picks a point within 100 units of (20, 20).
    const Vec2 scatter = Vec2(range.x) + engine::Random::InsideUnitCircle() * range.y;
    engine::TweenAnchoredPosition(coin, scatter, timeFloat).Ease(Ease::OutBack).Unscaled();
    engine::TweenPosition(coin, destination->Position(), timeFly)
        .Ease(Ease::InBack)
        .Delay(flightDelay)
        .Unscaled()
        .OnComplete(this, [this, coin] {
            coin->GetObject().SetActive(false);
            OnCompleted.Raise();
        });
}

}  // namespace Tidewrack
