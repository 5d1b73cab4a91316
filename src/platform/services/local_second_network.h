/*
 * Declares a local ad network whose banner and app-open classes stay hidden in the source file.
 */
#pragma once

#include "engine/services/second_ad_network.h"
#include "platform/services/ad_stage.h"

namespace platform {

/// A second ad network whose every ad is a stand-in.
class LocalSecondNetwork final : public engine::Tracked, public engine::ISecondAdNetwork {
public:
    explicit LocalSecondNetwork(AdStage& stage);

    void Start(engine::Owner owner, std::function<void()> done) override;
    std::unique_ptr<engine::IBannerView> CreateAdaptiveBanner(std::string_view unit) override;
    void LoadAppOpen(engine::Owner owner, std::string_view unit,
                     std::function<void(std::unique_ptr<engine::IAppOpenAd>)> done) override;

private:
    class BannerView;
    class AppOpenAd;

    // Private, yet open to the nested BannerView. Before Start it is false whatever the stage
    // says.
    bool HasFill() const { return started && stage.HasFill(); }

    AdStage& stage;
    bool started = false;
};

}  // namespace platform
