#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/local_services.h"
#include "platform/services/ad_stage.h"
#include "support/widget_test.h"

namespace test {

/// A world with the local services on a profile that outlasts a `Reboot`. Its master scene is empty.
class ServicesTest : public WidgetTest, public engine::Tracked {
protected:
    ServicesTest() { Install(); }

    /// Starts the game anew, and runs the first frames of the boot scene.
    void Reboot();
    /// Boots with consent given, and runs until the splash has gone.
    void BootToGame();
    bool SplashIsGone();

    void SetAds(platform::AdMode mode) { services->Ads().mode = mode; }
    std::optional<engine::AdFormat> ShownAd() const { return services->Ads().Showing(); }
    /// Runs until an ad is up.
    [[nodiscard]] bool AdAppears(engine::AdFormat format);
    /// Closes the ad that is up, and lets its notices and the next load arrive.
    void CloseAd();

    void WriteProfileFile(std::string_view name, std::string_view text) const;
    std::string ProfileFileText(std::string_view name) const;
    /// The analytics events since the last call, but for paid impressions: each as its name and its parameters.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    TemporaryFolder profile;
    std::optional<platform::LocalServices> services;

private:
    void Install();

    std::vector<std::string> events;
};

}  // namespace test
