/*
 * Passes each raise of `channel` on to `onRaised`, with the number if the channel is an
 * `IntEvent`.
 */
#include "engine/scene/channel_listener.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(ChannelListener);

void ChannelListener::Describe(Type<ChannelListener>& type) {
    type.Required("channel", &ChannelListener::channel).Required("onRaised", &ChannelListener::onRaised);
}

void ChannelListener::OnCreate() {
    if (IntEvent* numbers = channel.As<IntEvent>()) {
        numbers->Register(this, [this](int value) { onRaised.Raise(value); });
    } else {
        // The other payloads are dropped: a `FloatEvent` also arrives here as an empty optional.
        channel->Register(this, [this] { onRaised.Raise(std::nullopt); });
    }
}

}  // namespace engine
