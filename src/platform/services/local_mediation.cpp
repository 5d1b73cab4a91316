/*
 * Plays the part of an ad network inside the game, with a slot per format that is filled by Load
 * and emptied again by Show. Load results arrive through posted calls, after Load has returned.
 * Full-screen ads go to the stage with callbacks that raise the slot's notices, while a banner
 * retries by itself and is drawn or removed by RefreshBanner.
 */
#include "platform/services/local_mediation.h"

#include "engine/core/enum_names.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace platform {
namespace {

using engine::AdFormat;

/// Long enough for the splash to be seen before an app-open ad covers it.
constexpr float kStartSeconds = 0.7f;
constexpr float kBannerRetrySeconds = 10;

}  // namespace

void LocalMediation::Start() {
    if (!hasKey) {
        engine::Log::Error("The mediation network cannot start without an SDK key");
        return;
    }
    engine::DelayedCall(this, kStartSeconds, [this] {
        // Set before the notice, so that a listener can call Load at once. A Load made earlier
        // than this is dropped without a notice.
        started = true;
        Started.Raise();
    }).Unscaled();
}

void LocalMediation::ShowTestTool() {
    // Consent has three states: the first test asks whether a choice was made, the second what it
    // was.
    std::string report = engine::Format("Network: {}\nConsent: {}", started ? "started" : "not started",
                                        !userConsent ? "not set" : (*userConsent ? "given" : "refused"));
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner}) {
        report += engine::Format("\n{}: {}", engine::EnumName(format), IsReady(format, {}) ? "ready" : "not ready");
    }
    // Emplacing destroys a report that is still open, so there is at most one.
    testTool.emplace("services/test-tool");
    testTool->Part<engine::Text>("Box/Report").SetText(report);
    testTool->Part<engine::Button>("Box/btnClose").Clicked.Add(this, [this] { testTool.reset(); });
}

void LocalMediation::Load(AdFormat format, std::string_view unit) {
    // The order matters: a call before the start must not leave the slot marked as loading, or
    // later loads would be ignored.
    if (!started || std::exchange(SlotOf(format).loading, true)) return;
    engine::Post(this, [this, format, unit = std::string(unit)] { FinishLoad(format, unit); });
}

void LocalMediation::FinishLoad(AdFormat format, const std::string& unit) {
    Slot& slot = SlotOf(format);
    // Cleared before the notices, so that a listener can ask for the next load from within one.
    slot.loading = false;
    slot.loaded = stage.HasFill();
    (slot.loaded ? slot.notices.Loaded : slot.notices.LoadFailed).Raise();
    if (format != AdFormat::Banner) return;

    // A banner looks after itself.
    if (slot.loaded) {
        RefreshBanner();
        Pay(format, unit, {});
    } else {
        // Goes through Load again, whose guard drops this retry if another load is already under
        // way.
        engine::DelayedCall(this, kBannerRetrySeconds, [=, this] { Load(format, unit); }).Unscaled();
    }
}

bool LocalMediation::IsReady(AdFormat format, std::string_view) const {
    // A loaded ad is not ready while the stage has no fill, but its slot stays loaded and is ready
    // again once fill returns.
    return slots[static_cast<int>(format)].loaded && stage.HasFill();
}

void LocalMediation::Show(AdFormat format, std::string_view unit, std::string_view placement) {
    engine::AdNotices& notices = Notices(format);
    const auto displayed = [=, this, &notices, unit = std::string(unit), placement = std::string(placement)] {
        notices.Displayed.Raise();
        Pay(format, unit, placement);
    };
    const auto failed = [&notices] { notices.DisplayFailed.Raise(); };
    // The reward, if earned, is announced before the ad is reported hidden.
    const auto closed = [format, &notices](bool playedOut) {
        if (playedOut && format == AdFormat::Rewarded) notices.RewardReceived.Raise();
        notices.Hidden.Raise();
    };
    // The ad is spent as it is handed over, so a second Show without a new Load fails.
    if (std::exchange(SlotOf(format).loaded, false)) {
        stage.Show(format, {this, displayed, failed, closed});
    } else {
        engine::Post(this, failed);
    }
}

void LocalMediation::Pay(AdFormat format, const std::string& unit, const std::string& placement) {
    Notices(format).RevenuePaid.Raise(
        {unit, placement, std::string(engine::EnumName(format)), "stand-in", AdStage::kNominalRevenue});
}

void LocalMediation::CreateBanner(std::string_view unit, engine::BannerPosition position) {
    // Only the first call finds no position and loads; a later one just stores the new position.
    if (!std::exchange(bannerPosition, position)) Load(AdFormat::Banner, unit);
}

void LocalMediation::SetBannerBackground(std::string_view, engine::Color color) {
    bannerBackground = color;
    RefreshBanner();
}

void LocalMediation::ShowBanner(std::string_view) {
    bannerWanted = true;
    RefreshBanner();
}

void LocalMediation::HideBanner(std::string_view) {
    bannerWanted = false;
    RefreshBanner();
}

void LocalMediation::RefreshBanner() {
    if (!bannerWanted || !SlotOf(AdFormat::Banner).loaded) {
        banner.reset();
        return;
    }
    if (!banner) {
        banner.emplace(bannerPosition == engine::BannerPosition::TopCenter ? "services/top-banner" : "services/banner");
    }
    banner->Part<engine::Image>("Band").SetColor(bannerBackground);
}

}  // namespace platform
