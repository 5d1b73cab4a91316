/*
 * Ties popups to service events. Each notice looks up its popup once at creation, and its handlers
 * keep that reference: connection changes open and close one, a rewarded video that fails to show
 * opens the other.
 */
#include "sdk/connectivity/service_notices.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/connectivity/internet_checker.h"
#include "sdk/connectivity/ui.h"

namespace Quorvel {
namespace {

engine::Ref<IUI> KeepPopup(const engine::Component& notice) {
    // Asked for root objects only; a notice under a parent stays or goes with that parent.
    if (!notice.GetTransform().Parent()) notice.GetObject().KeepAcrossScenes();
    return notice.Require<IUI>();
}

}  // namespace

ENGINE_TYPE(NoInternetConnectionUI);
ENGINE_TYPE(NoVideoAdsUI);

void NoInternetConnectionUI::OnCreate() {
    const engine::Ref<IUI> popup = KeepPopup(*this);
    InternetChecker::OnInternetDisconnected().Add(this, [popup] { popup->Open(); });
    InternetChecker::OnInternetConnected().Add(this, [popup] { popup->Close(); });
}

void NoVideoAdsUI::OnCreate() {
    const auto onShowFailed = [popup = KeepPopup(*this)](AdType type) {
        if (type == AdType::VideoReward) popup->Open();
    };
    // The manager may come later in the scene.
    engine::DelayedCall(this, 0, [=, this] { AdManager::Instance()->OnShowFailed.Add(this, onShowFailed); }).Unscaled();
}

}  // namespace Quorvel
