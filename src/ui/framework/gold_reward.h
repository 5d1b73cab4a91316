#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/scene/signal.h"
#include "gameplay/flow/sound_players.h"

namespace Tidewrack {

/// Bursts its children, which are coins, out of a point and flies them to the counter, on unscaled time.
class GoldReward final : public engine::Component {
public:
    static void Describe(engine::Type<GoldReward>& type);

    /// From a widget, or from where the main camera sees a thing in the scene.
    void Play(const engine::Transform& source);
    void Play(const engine::RectTransform& source);
    void Play(engine::Vec2 screenPoint);

    float DelayPerCoin() const { return delayPerCoin; }
    float DelayTime() const { return delayPerCoin * static_cast<float>(coins.size()); }
    float AnimationTime() const { return timeFly + timeFloat + DelayTime(); }

    engine::Signal<> OnCompleted;  ///< For each coin that arrives.

private:
    void OnCreate() override;
    void Launch(engine::Ref<engine::RectTransform> coin, float flightDelay);

    engine::Vec2 range;   ///< How far the burst drifts on both axes, and the radius that it scatters to.
    float timeFloat = 0;  ///< Seconds of the burst.
    float timeFly = 0;    ///< Seconds of one coin's flight.
    float delayPerCoin = 0.03f;
    engine::Ref<engine::RectTransform> destination;
    engine::Ref<Quorvel::Skitterden::FXSoundPlayer> coinSoundPlayer;

    std::vector<engine::Ref<engine::RectTransform>> coins;
};

}  // namespace Tidewrack
