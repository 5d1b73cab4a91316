#pragma once

// Each notice shows whichever `IUI` is on its object.

#include "engine/scene/component.h"

namespace Quorvel {

/// Open while the device is offline.
class NoInternetConnectionUI final : public engine::Component {
private:
    void OnCreate() override;
};

/// Opens when a rewarded video cannot be shown.
class NoVideoAdsUI final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace Quorvel
