/*
 * Connects the mediation network to the ad manager. Init starts the network, whose Started notice
 * leads to SetUpFormats; there each full-screen format is subscribed and loaded, and the banner is
 * created. From then on the network's notices drive both the reloading and the manager's events.
 * The active kinds have to be set before Init, because Load passes over a kind outside them.
 */
#include "sdk/ads/mediation_controller.h"

#include "engine/core/device.h"
#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "engine/services/service.h"
#include "sdk/ads/ad_data_handler.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/mediation_ids.h"
#include "sdk/analytics/analytics.h"

namespace Quorvel {
namespace {

using engine::AdFormat;
using MediationIds::Unit;

constexpr const char* kPlatformLabel = "vantor";

engine::IMediationNetwork& Network() {
    return engine::Service<engine::IMediationNetwork>();
}

// The number of the format is the index, so the entries must keep the order of the AdFormat
// values.
AdType KindOf(AdFormat format) {
    constexpr AdType kByFormat[] = {AdType::Interstitial, AdType::VideoReward, AdType::AppOpen, AdType::Banner};
    return kByFormat[static_cast<int>(format)];
}

void ReportRevenue(const engine::PaidImpression& impression) {
    IAnalyticsRevenue* revenue = Analytics::Revenue();
    if (!revenue) return;
    revenue->SendRevenueEvent({.Country = Network().CountryCode(),
                               .AdUnit = impression.unit,
                               .Placement = impression.placement,
                               .Revenue = impression.revenue,
                               .AdFormat = impression.format,
                               .AdNetwork = impression.source,
                               .AdPlatform = kPlatformLabel});
}

}  // namespace

ENGINE_TYPE(MediationController);

void MediationController::Describe(engine::Type<MediationController>& type) {
    type.Field("bannerColor", &MediationController::bannerColor)
        .Field("bannerPosition", &MediationController::bannerPosition);
}

void MediationController::OnCreate() {
    engine::Device::Current().BackgroundChanged.Add(this, [this](bool inBackground) {
        if (!inBackground) ShowAppOpen();
    });
}

void MediationController::RequestConsent(std::function<void(bool)> onAnswer) {
    const std::optional<bool> stored = AdDataHandler::GDPRConsent();
    // An answer the network already has is left as it is. With nothing stored, the network is told
    // nothing and the caller hears false.
    if (stored.has_value() && !Network().UserConsent().has_value()) Network().SetUserConsent(*stored);
    if (onAnswer) onAnswer(stored.value_or(false));
}

void MediationController::Init() {
    // Subscribed before Start, so that the notice cannot be missed.
    Network().Started.AddOnce(this, &MediationController::SetUpFormats);
    Network().SetSdkKey(MediationIds::SdkKey());
    Network().Start();
}

void MediationController::Validate() {
    Network().ShowTestTool();
}

void MediationController::SetUpFormats() {
    for (const Format format : {Format::AppOpen, Format::Interstitial, Format::Rewarded}) {
        if (!subscribed) Subscribe(format);
        Load(format);
    }
    SetUpBanner();
    // Set last, since SetUpBanner tests it as well to subscribe only once.
    subscribed = true;
}

void MediationController::Subscribe(Format format) {
    engine::AdNotices& notices = Network().Notices(format);
    const engine::Ref<AdManager> manager = AdManager::Instance();
    const AdType kind = KindOf(format);
    // Interstitials and app-open ads share a timer: a failure of either lengthens the next wait of
    // both, and a success of either resets it.
    IncrementalDelayedTimer* timer = format == Format::Rewarded ? &rewardTimer : &interTimer;

    notices.Loaded.Add(this, [=] {
        timer->Reset();
        manager->OnLoaded.Raise(kind);
    });
    notices.LoadFailed.Add(this, [=, this] {
        // The wait doubles with each failure in a row: 1, 2, 4 and so on up to 64 seconds, as the
        // exponent stops at 6.
        engine::DelayedCall(this, timer->GetRecommendedValueAndIncrease(), [=, this] { Load(format); });
        manager->OnFailedToLoad.Raise(kind);
    });
    notices.Displayed.Add(this, [=, this] {
        if (format != Format::Rewarded) Load(format);
        manager->OnShowed.Raise(kind);
    });
    notices.DisplayFailed.Add(this, [=, this] {
        Load(format);
        manager->OnShowFailed.Raise(kind);
        // Without this, the mark of a failed backup would stay, and the next ordinary interstitial
        // would raise a reward when it closed.
        if (format == Format::Interstitial) isInterBackup = false;
    });
    notices.Hidden.Add(this, [=, this] {
        Load(format);
        manager->OnClosed.Raise(kind);
        // A backup interstitial earns its reward by closing. It was reported as a plain
        // Interstitial when shown, so RecordShow has already pointed PayReward at backupRequest.
        if (format == Format::Interstitial && std::exchange(isInterBackup, false)) manager->OnGetReward.Raise();
    });
    if (format == Format::Rewarded) notices.RewardReceived.Add(this, [=] { manager->OnGetReward.Raise(); });
    notices.RevenuePaid.Add(this, ReportRevenue);
}

void MediationController::SetUpBanner() {
    if (!subscribed) Network().Notices(Format::Banner).RevenuePaid.Add(this, ReportRevenue);
    Network().CreateBanner(Unit(Format::Banner), bannerPosition);
    Network().SetBannerBackground(Unit(Format::Banner), bannerColor);
    // The manager's own call may have come before the banner was created, so it is asked for again
    // here.
    ShowBanner();
}

bool MediationController::IsLoaded(Format format) {
    return Network().IsReady(format, Unit(format));
}

void MediationController::Load(Format format) {
    if (Contains(activeAdType, KindOf(format))) Network().Load(format, Unit(format));
}

void MediationController::Show(Format format, std::string_view placement) {
    if (IsLoaded(format)) Network().Show(format, Unit(format), placement);
}

// True says that the network was asked, not that a banner is visible.
bool MediationController::ShowBanner() {
    if (!Contains(activeAdType, AdType::Banner)) return false;
    Network().ShowBanner(Unit(Format::Banner));
    return true;
}

void MediationController::HideBanner() {
    Network().HideBanner(Unit(Format::Banner));
}

}  // namespace Quorvel
