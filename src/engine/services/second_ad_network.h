#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// Destroying it takes it off the screen.
class IBannerView : public Tracked {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;

    Event<> Loaded;
    Event<> LoadFailed;
};

/// Can be shown once.
class IAppOpenAd : public Tracked {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Event<std::int64_t> Paid;  ///< In millionths of a US dollar.
    Event<> ImpressionRecorded;
    Event<> Clicked;
    Event<> Opened;
    Event<> Closed;
    Event<> Failed;
};

/// The client of the network that is asked directly, beside the mediated ones.
class ISecondAdNetwork {
public:
    virtual ~ISecondAdNetwork() = default;

    virtual void Start(Owner owner, std::function<void()> done) = 0;
    /// At the bottom of the screen, as wide as it is, and as high as suits its orientation.
    virtual std::unique_ptr<IBannerView> CreateAdaptiveBanner(std::string_view unit) = 0;
    /// `done` is given null when the load has failed.
    virtual void LoadAppOpen(Owner owner, std::string_view unit,
                             std::function<void(std::unique_ptr<IAppOpenAd>)> done) = 0;

    Event<bool> ForegroundChanged;  ///< True on coming back.
};

}  // namespace engine
