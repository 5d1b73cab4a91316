/*
 * Drives the ad manager by hand and shows what comes back. Outcomes arrive two ways: the manager's
 * events are written to the log, while the callbacks of the panel's own requests go through Print
 * to both the label and the log. An ad manager has to exist before this component is created, as
 * OnCreate uses it without a test.
 */
#include "sdk/ads/ads_canvas.h"

#include "engine/scene/describe.h"
#include "engine/services/wall_clock.h"
#include "sdk/ads/ad_manager.h"

namespace Quorvel {

using engine::EnumName;
namespace Log = engine::Log;

ENGINE_TYPE(AdsCanvas);

void AdsCanvas::Describe(engine::Type<AdsCanvas>& type) {
    type.Required("text", &AdsCanvas::text)
        .Operation("TestSuite", &AdsCanvas::TestSuite)
        .Operation("ShowInter", &AdsCanvas::ShowInter)
        .Operation("ShowReward", &AdsCanvas::ShowReward)
        .Operation("ShowAppOpen", &AdsCanvas::ShowAppOpen)
        .Operation("ToggleBanner", &AdsCanvas::ToggleBanner)
        .Operation("SetNoAds", &AdsCanvas::SetNoAds)
        .Operation("Print", &AdsCanvas::Print);
}

void AdsCanvas::OnCreate() {
    AdManager& ads = *AdManager::Instance();
    ads.OnClosed.Add(this, [](AdType type) { Log::Info("{} is closed", EnumName(type)); });
    ads.OnLoaded.Add(this, [](AdType type) { Log::Info("{} is loaded", EnumName(type)); });
    ads.OnGetReward.Add(this, [] { Log::Info("Reward received"); });
    ads.OnFailedToLoad.Add(this, [](AdType type) { Log::Info("{} is failed to load", EnumName(type)); });
    ads.OnShowed.Add(this, [](AdType type) { Log::Info("{} is showed", EnumName(type)); });
    ads.OnInitialized.Add(this, [] { Log::Info("Initialized Event"); });
    ads.OnShowFailed.Add(this, &AdsCanvas::OnShowFailed);
    ads.ShowCollapsibleBanner();
    // Closed interstitials and paid rewards reach analytics only while LevelData is set, so the
    // panel supplies one with a fixed level of 1.
    QuorvelConnector::Current().LevelData = &levelData;
}

void AdsCanvas::OnShowFailed(AdType type) {
    Log::Info("{} show failed", EnumName(type));
    // Only interstitials are held back by the cap, so other kinds have no remaining time to print.
    if (type != AdType::Interstitial) return;
    Print(engine::Format("{} is capped, {} seconds remaining", EnumName(type), AdManager::Instance()->GetCappedTime()));
}

void AdsCanvas::TestSuite() {
    AdManager::Instance()->Validate();
}

void AdsCanvas::ShowInter() {
    // A request refused at once calls onShowFailed and then onClosed, so both lines are printed.
    const InterstitialCallbacks callbacks{.owner = this,
                                          .onShowed = [this] { Print("Interstitial opened event"); },
                                          .onClosed = [this] { Print("Interstitial closed event"); },
                                          .onShowFailed = [this] { Print("Interstitial show failed event"); }};
    AdManager::Instance()->ShowInterstitial("Test", callbacks);
}

void AdsCanvas::ShowReward() {
    RequestReward(this, "Test", [this] { Print("Rewarded at " + engine::FormatDateTime(engine::LocalNow())); });
}

void AdsCanvas::ShowAppOpen() {
    AdManager::Instance()->ShowAppOpen();
}

void AdsCanvas::ToggleBanner() {
    AdManager& ads = *AdManager::Instance();
    // Where the collapsible banner is available, presses alternate. The exchange returns the old
    // flag: false shows the collapsible banner and stores true, and the next press shows the
    // ordinary one and stores false.
    if (!ads.HasCollapsible()) {
        ads.ShowBanner();
        Print("Collapsible is not supported!");
    } else if (std::exchange(collapsableBanner, !collapsableBanner)) {
        ads.ShowBanner();
    } else {
        ads.ShowCollapsibleBanner();
    }
}

void AdsCanvas::SetNoAds() {
    AdManager::Instance()->SetNoAds();
}

void AdsCanvas::Print(const std::string& message) {
    text->SetText(message + "\n----\n" + text->GetText());
    // The layout runs after the text is set, so that it takes in the new message.
    if (auto* fitter = text->Get<engine::SizeFitter>()) fitter->LayOut();
    Log::Info("{}", message);
}

}  // namespace Quorvel
