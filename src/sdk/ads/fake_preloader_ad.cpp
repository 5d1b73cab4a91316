/*
 * Uses its own object as a curtain that is switched on, and off again by a delayed call. OnCreate
 * puts it in the connector, where the ad manager looks for it.
 */
#include "sdk/ads/fake_preloader_ad.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"

namespace Quorvel {

ENGINE_TYPE(FakePreloaderAd);

void FakePreloaderAd::Describe(engine::Type<FakePreloaderAd>& type) {
    type.Field("initialClose", &FakePreloaderAd::initialClose).Field("closeOnDone", &FakePreloaderAd::closeOnDone);
}

void FakePreloaderAd::OnCreate() {
    if (initialClose) GetObject().SetActive(false);
    GetObject().KeepAcrossScenes();
    QuorvelConnector::Current().FakePreloaderAd = this;
}

void FakePreloaderAd::Open() {
    GetObject().SetActive(true);
}

void FakePreloaderAd::OpenFor(float seconds, std::function<void()> onDone) {
    Open();
    engine::DelayedCall(this, seconds, [this, onDone = std::move(onDone)] {
        // The caller's step runs while the curtain is still up, so the ad is asked for before the
        // game is uncovered.
        if (onDone) onDone();
        Close();
    });
}

void FakePreloaderAd::Close() {
    GetObject().SetActive(false);
    closed.Raise();
}

}  // namespace Quorvel
