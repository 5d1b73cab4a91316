#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Quorvel {

/// Tells the ad flows which level to log an ad under.
class ILevelData {
public:
    virtual ~ILevelData() = default;

    /// The level that the player is on.
    virtual int Level() const = 0;
};

/// The curtain that announces an ad.
class IFakePreloaderAd {
public:
    virtual ~IFakePreloaderAd() = default;

    virtual engine::Event<>& Closed() = 0;
    virtual void Open() = 0;
    /// Calls `onDone` after `seconds` of scaled time, and then closes.
    virtual void OpenFor(float seconds, std::function<void()> onDone) = 0;
    virtual void Close() = 0;
};

/// What the ad flows need from the game around them. Either may be empty.
struct QuorvelConnector {
    static QuorvelConnector& Current() { return engine::Static<QuorvelConnector>(); }

    engine::Ref<ILevelData> LevelData;
    engine::Ref<IFakePreloaderAd> FakePreloaderAd;
};

}  // namespace Quorvel
