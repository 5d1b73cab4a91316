#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quorvel {

/// Polls the device's connection, announces changes, and stops scaled time while there is none. It does so with a
/// time factor of its own, so a pause or slow motion that begins or ends meanwhile is neither lost nor brought back.
class InternetChecker final : public engine::Component {
public:
    static void Describe(engine::Type<InternetChecker>& type);

    static engine::Ref<InternetChecker> Instance();
    static engine::Event<>& OnInternetConnected();
    static engine::Event<>& OnInternetDisconnected();

    /// Polls now. True when online.
    bool CheckInternet();

private:
    void OnCreate() override;
    void Update() override;

    // Unscaled seconds.
    float intervalOnConnected = 5;
    float intervalOnDisconnected = 1;
    float nextPoll = 0;

    bool lastStatus = true;
};

}  // namespace Quorvel
