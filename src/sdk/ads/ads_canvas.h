#pragma once

#include "engine/widgets/text.h"
#include "sdk/ads/ad_type.h"
#include "sdk/ads/quorvel_connector.h"

namespace Quorvel {

/// A panel for trying the ad system by hand, with a log on the screen.
class AdsCanvas final : public engine::Component {
public:
    struct LevelData final : engine::Tracked, ILevelData {
        int Level() const override { return 1; }
    };

    static void Describe(engine::Type<AdsCanvas>& type);

    void TestSuite();
    void ShowInter();
    void ShowReward();
    void ShowAppOpen();
    void ToggleBanner();
    void SetNoAds();
    /// Puts the message at the top of the label, and in the log.
    void Print(const std::string& message);

private:
    void OnCreate() override;
    void OnShowFailed(AdType type);

    engine::Ref<engine::Text> text;
    bool collapsableBanner = false;  ///< The toggle has shown the collapsible one last.
    LevelData levelData;
};

}  // namespace Quorvel
