/*
 * Gathers the calls that probes receive in one shared trace, in the order they come, so that a
 * test can compare them as text.
 */
#include "support/probe.h"

#include "engine/scene/describe.h"

namespace Testing {

ENGINE_TYPE(Probe);

void Probe::Describe(engine::Type<Probe>& type) {
    type.Field("number", &Probe::number)
        .Field("other", &Probe::other)
        .Field("signal", &Probe::signal)
        .Operation("Note", &Probe::Note);
}

void Probe::Note(std::string call) {
    Probe::Trace& trace = Testing::Trace();
    const std::string entry = GetObject().Name() + '.' + call;
    trace.text += (trace.text.empty() ? "" : " ") + entry;
    // The hook leaves the map before it runs, so it runs once, and may itself set a new one for
    // the same entry.
    if (const auto hook = trace.on.extract(entry)) hook.mapped()(*this);
}

void Probe::Tick(std::string call) {
    if (Testing::Trace().ticks) Note(std::move(call));
}

Probe::Trace& Trace() {
    return engine::Static<Probe::Trace>();
}

}  // namespace Testing
