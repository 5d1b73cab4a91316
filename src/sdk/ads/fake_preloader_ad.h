#pragma once

#include "engine/scene/component.h"
#include "sdk/ads/quorvel_connector.h"

namespace Quorvel {

/// Covers the screen for a moment before an interstitial, so that the ad does not come out of nowhere.
class FakePreloaderAd final : public engine::Component, public IFakePreloaderAd {
public:
    static void Describe(engine::Type<FakePreloaderAd>& type);

    engine::Event<>& Closed() override { return closed; }
    void Open() override;
    void OpenFor(float seconds, std::function<void()> onDone) override;
    void Close() override;

private:
    void OnCreate() override;

    bool initialClose = true;
    bool closeOnDone = true;  ///< Not read: it always closes.
    engine::Event<> closed;
};

}  // namespace Quorvel
