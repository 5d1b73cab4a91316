#pragma once

#include "engine/scene/channel.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace engine {

/// Lets content answer a channel with named operations. Those that content gives no argument get the value of an
/// `IntEvent`, whose recent values are replayed.
class ChannelListener final : public Component {
public:
    static void Describe(Type<ChannelListener>& type);

private:
    void OnCreate() override;

    Ref<AnyChannel> channel;
    Signal<std::optional<int>> onRaised;
};

}  // namespace engine
