/*
 * Describes the channels to content: `AnyChannel` gives the replay count and a bare "Raise", and
 * the bool, int and float channels build on it with a "Raise" that takes their payload.
 */
#include "engine/scene/channel.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(VoidEvent);
ENGINE_TYPE(BoolEvent);
ENGINE_TYPE(IntEvent);
ENGINE_TYPE(FloatEvent);
ENGINE_TYPE(VectorEvent);

namespace {

/// Content's "Raise" takes the payload.
template <class Payload, class T>
void DescribeValueChannel(Type<T>& type) {
    using Raiser = void (Channel<Payload>::*)(Payload);
    // The cast picks the overload with a payload, as `Channel` also brings in the bare `Raise`.
    type.template Base<AnyChannel>().Operation("Raise", static_cast<Raiser>(&Channel<Payload>::Raise));
}

}  // namespace

void AnyChannel::Describe(Type<AnyChannel>& type) {
    type.Field("replay", &AnyChannel::replay).Operation("Raise", &AnyChannel::Raise);
}

void BoolEvent::Describe(Type<BoolEvent>& type) {
    DescribeValueChannel<bool>(type);
}

void IntEvent::Describe(Type<IntEvent>& type) {
    DescribeValueChannel<int>(type);
}

void FloatEvent::Describe(Type<FloatEvent>& type) {
    DescribeValueChannel<float>(type);
}

}  // namespace engine
