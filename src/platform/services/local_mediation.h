/*
 * Answers the engine's mediation calls from local state: a slot per ad format, the consent choice
 * and the banner's settings. The format alone picks the slot, and a unit's name serves only to
 * label the revenue. Notices hands out references into the slots, so they last only as long as
 * this object.
 */
#pragma once

#include <array>

#include "platform/services/ad_stage.h"

namespace platform {

/// A mediation network whose every ad is a stand-in. It has one unit of each format, whatever that is called.
class LocalMediation final : public engine::Tracked, public engine::IMediationNetwork {
public:
    explicit LocalMediation(AdStage& stage) : stage(stage) {}

    // Has to come before Start, which gives up when there is no key.
    void SetSdkKey(std::string_view key) override { hasKey = !key.empty(); }
    void Start() override;
    std::optional<bool> UserConsent() const override { return userConsent; }
    void SetUserConsent(bool consent) override { userConsent = consent; }
    std::string CountryCode() const override { return "ZZ"; }  // The code for an unknown one.
    void ShowTestTool() override;

    engine::AdNotices& Notices(engine::AdFormat format) override { return SlotOf(format).notices; }

    void Load(engine::AdFormat format, std::string_view unit) override;
    bool IsReady(engine::AdFormat format, std::string_view unit) const override;
    void Show(engine::AdFormat format, std::string_view unit, std::string_view placement) override;

    void CreateBanner(std::string_view unit, engine::BannerPosition position) override;
    void SetBannerBackground(std::string_view unit, engine::Color color) override;
    void ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;

private:
    struct Slot {
        engine::AdNotices notices;
        bool loading = false;
        bool loaded = false;
    };

    // The format's numeric value is the index, so the values have to stay within 0 to 3; a fifth
    // format needs a larger array.
    Slot& SlotOf(engine::AdFormat format) { return slots[static_cast<int>(format)]; }
    void FinishLoad(engine::AdFormat format, const std::string& unit);
    void Pay(engine::AdFormat format, const std::string& unit, const std::string& placement);
    void RefreshBanner();

    AdStage& stage;
    std::array<Slot, 4> slots;
    bool hasKey = false;
    bool started = false;
    std::optional<bool> userConsent;
    std::optional<Overlay> testTool;

    std::optional<Overlay> banner;
    std::optional<engine::BannerPosition> bannerPosition;  ///< Nothing until the banner is created.
    engine::Color bannerBackground = engine::kClear;
    // Kept apart from the slot's loaded flag, so that ShowBanner may come before the load has
    // finished.
    bool bannerWanted = false;
};

}  // namespace platform
