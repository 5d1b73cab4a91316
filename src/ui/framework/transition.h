#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace Quorvel::Skitterden {

/// Animates a canvas as it opens and closes. Each operation runs its callback, which may be empty, when the animation
/// has ended: the quick ones before they return.
class Transition : public engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void Open(Callback callback) = 0;
    virtual void QuickOpen(Callback callback) = 0;
    virtual void Close(Callback callback) = 0;
    virtual void QuickClose(Callback callback) = 0;
};

}  // namespace Quorvel::Skitterden
