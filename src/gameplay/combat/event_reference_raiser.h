#pragma once

#include "engine/scene/describe.h"

namespace Tidewrack {

/// Publishes one thing of a scene on a channel when it is created; the channel's replay serves those who come later.
template <class T, class E>
class EventReferenceRaiser : public engine::Component {
public:
    static void Describe(engine::Type<EventReferenceRaiser>& type) {
        type.Found("variable", &EventReferenceRaiser::variable).Required("channel", &EventReferenceRaiser::channel);
    }

protected:
    void OnCreate() override { channel->Raise(variable); }

private:
    engine::Ref<T> variable;
    engine::Ref<E> channel;
};

}  // namespace Tidewrack
