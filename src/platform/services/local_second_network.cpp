/*
 * Supplies banners and app-open ads in place of a real second network. Requests are answered
 * through posted calls, and whether there is an ad is decided when the call runs, not when it is
 * made. Each banner view keeps a reference to the network, which therefore has to outlive it.
 */
#include "platform/services/local_second_network.h"

#include "engine/core/device.h"
#include "engine/core/frame.h"

namespace platform {

class LocalSecondNetwork::BannerView final : public engine::IBannerView {
public:
    explicit BannerView(const LocalSecondNetwork& network) : network(network) {}

    void Load(const engine::AdRequest& request) override {
        // The request is only borrowed, so the one fact needed from it is taken out before
        // posting.
        engine::Post(this, [this, collapsible = request.extras.contains("collapsible")] {
            if (!network.HasFill()) {
                LoadFailed.Raise();
                return;
            }
            loaded = collapsible ? "services/collapsible-banner" : "services/wide-banner";
            Refresh();
            Loaded.Raise();
        });
    }

    void Show() override {
        wanted = true;
        Refresh();
    }

private:
    void Refresh() {
        // Called from both Load and Show, so the strip appears once both have happened, in either
        // order. A later load replaces it.
        if (wanted && !loaded.empty()) strip.emplace(loaded);
    }

    const LocalSecondNetwork& network;
    // A view is enough, because it only ever points at string literals.
    std::string_view loaded;  ///< Its template.
    bool wanted = false;
    std::optional<Overlay> strip;
};

class LocalSecondNetwork::AppOpenAd final : public engine::IAppOpenAd {
public:
    explicit AppOpenAd(AdStage& stage) : stage(stage) {}

    bool CanShow() const override { return !used; }

    void Show() override {
        const auto displayed = [this] {
            Opened.Raise();
            ImpressionRecorded.Raise();
            // Revenue is passed on in millionths: 0.002 would be reported as 2000.
            Paid.Raise(std::llround(AdStage::kNominalRevenue * 1e6));
        };
        const auto failed = [this] { Failed.Raise(); };
        // An ad is used up by its first Show, even if the stage then reports a failure.
        if (std::exchange(used, true)) {
            engine::Post(this, failed);
        } else {
            stage.Show(engine::AdFormat::AppOpen, {this, displayed, failed, [this](bool) { Closed.Raise(); }});
        }
    }

private:
    AdStage& stage;
    bool used = false;
};

LocalSecondNetwork::LocalSecondNetwork(AdStage& stage) : stage(stage) {
    // The flag is turned round: going to the background raises false.
    engine::Device::Current().BackgroundChanged.Add(this, [this](bool away) { ForegroundChanged.Raise(!away); });
}

void LocalSecondNetwork::Start(engine::Owner owner, std::function<void()> done) {
    started = true;
    engine::Post(owner, std::move(done));
}

std::unique_ptr<engine::IBannerView> LocalSecondNetwork::CreateAdaptiveBanner(std::string_view) {
    return std::make_unique<BannerView>(*this);
}

void LocalSecondNetwork::LoadAppOpen(engine::Owner owner, std::string_view,
                                     std::function<void(std::unique_ptr<engine::IAppOpenAd>)> done) {
    // A null ad tells the caller that there was no fill.
    engine::Post(owner,
                 [this, done = std::move(done)] { done(HasFill() ? std::make_unique<AppOpenAd>(stage) : nullptr); });
}

}  // namespace platform
