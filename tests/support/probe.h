#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace Testing {

/// Writes its life cycle into a shared trace, as "Name.Call", and runs what a test hangs on each entry.
class Probe final : public engine::Component {
public:
    struct Trace {
        /// The entries since the last call, with spaces between them.
        std::string Take() { return std::exchange(text, {}); }

        std::string text;
        bool ticks = false;  ///< Whether the per-frame calls are written too.
        std::map<std::string, std::function<void(Probe&)>> on;
    };

    static void Describe(engine::Type<Probe>& type);

    void Note(std::string call);

    int number = 0;
    engine::Ref<Probe> other;
    engine::Signal<> signal;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Tick("Fixed"); }
    void Update() override { Tick("Update"); }
    void LateUpdate() override { Tick("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void Tick(std::string call);
};

Probe::Trace& Trace();

}  // namespace Testing
