#pragma once

#include "engine/core/ref.h"
#include "engine/core/statics.h"

namespace Tidewrack {

/// The countdown to an ad break, as the level manager sees it.
class IAdBreakAlert {
public:
    /// The alert puts itself here. Empty in a level without one.
    static engine::Ref<IAdBreakAlert>& Current() { return engine::Static<engine::Ref<IAdBreakAlert>>(); }

    virtual bool IsRunning() const = 0;
    virtual void ShowAds() = 0;
    virtual void ForceStopAlertShowAds() = 0;

protected:
    ~IAdBreakAlert() = default;
};

}  // namespace Tidewrack
