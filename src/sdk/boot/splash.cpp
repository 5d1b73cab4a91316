/*
 * Runs the start-up screen. Start hooks the ad events, starts the ads, begins loading the master
 * scene and sets the bar going. The end of the bar or of an app-open ad runs Fade, which lets the
 * scene activate, unloads the boot scene and fades the splash out.
 */
#include "sdk/boot/splash.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/connectivity/internet_checker.h"

namespace Quorvel {
namespace {

using engine::Scenes;

constexpr int kBootScene = 0;
constexpr int kMasterScene = 1;
constexpr float kFillWhileLoading = 0.9f;
constexpr float kFillUpSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_TYPE(Splash);

void Splash::Describe(engine::Type<Splash>& type) {
    type.Required("group", &Splash::group)
        .Required("imgLoading", &Splash::imgLoading)
        .Field("timeLoading", &Splash::timeLoading);
}

void Splash::Start() {
    // The handlers are in place before Init, so an ad that loads early is not missed.
    AwaitAppOpen();
    AdManager::Instance()->Init();
    GetObject().KeepAcrossScenes();

    loading = Scenes::Current().Load(kMasterScene);
    // Held back until Fade, or the scene could take over while the bar is still running.
    loading.AllowActivation(false);
    bar = engine::TweenFill(imgLoading, kFillWhileLoading, timeLoading)
              .Ease(engine::Ease::OutQuint)
              .Unscaled()
              .OnComplete(this, [this] { Run(Fade()); });

    InternetChecker::OnInternetDisconnected().Add(this, [this] { bar.Pause(); });
    InternetChecker::OnInternetConnected().Add(this, [this] { bar.Play(); });
}

void Splash::AwaitAppOpen() {
    const engine::Ref<AdManager> ads = AdManager::Instance();
    ads->OnLoaded.Add(this, [this, ads](AdType type) {
        if (type != AdType::AppOpen) return;
        // A later app-open ad that loads will not be shown from here.
        ads->OnLoaded.Remove(this);
        ads->ShowAppOpen();
    });
    ads->OnClosed.Add(this, [this](AdType type) {
        if (type == AdType::AppOpen) Run(Fade());
    });
}

engine::Routine Splash::Fade() {
    // The ad handlers and the bar go first, as either could start a second Fade during the waits
    // below.
    AdManager::Instance()->OnLoaded.Remove(this);
    AdManager::Instance()->OnClosed.Remove(this);
    bar.Kill();
    loading.AllowActivation(true);
    co_await loading;

    // The master scene's level loader may have seen to it already.
    if (engine::Scene* boot = Scenes::Current().Find(kBootScene)) co_await Scenes::Current().Unload(*boot);

    engine::TweenFill(imgLoading, 1, kFillUpSeconds).Unscaled();
    // The fade waits out the 0.1 s fill and takes 0.2 s, so the group goes about 0.3 s from here.
    engine::TweenAlpha(group, 0, kFadeSeconds).Delay(kFillUpSeconds).Unscaled().OnComplete(this, [this] {
        engine::Destroy(group->GetObject());
    });
    InternetChecker::OnInternetDisconnected().Remove(this);
    InternetChecker::OnInternetConnected().Remove(this);
}

}  // namespace Quorvel
