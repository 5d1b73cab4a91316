#pragma once

namespace engine {

class IReachability {
public:
    virtual ~IReachability() = default;

    /// The device has a connection of any kind.
    virtual bool IsOnline() const = 0;
};

}  // namespace engine
