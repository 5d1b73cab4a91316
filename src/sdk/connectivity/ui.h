#pragma once

namespace Quorvel {

/// A popup, as far as the service notices care.
class IUI {
public:
    virtual ~IUI() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Quorvel
