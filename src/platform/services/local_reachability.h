#pragma once

#include "engine/services/reachability.h"

namespace platform {

/// Online unless it is told otherwise.
class LocalReachability final : public engine::IReachability {
public:
    bool IsOnline() const override { return online; }

    bool online = true;
};

}  // namespace platform
