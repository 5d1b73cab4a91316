#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace engine {

/// One running game: everything that is `Static`, and the frame loop. It needs no device.
class World {
public:
    struct Options {
        std::string contentFolder;
        std::uint64_t seed = 1;
    };

    /// Throws `ContentError` when the folder has no readable game.json.
    explicit World(const Options& options);
    /// Ends every object, then every static.
    ~World();

    static World& Current();

    /// Runs one frame of `realSeconds`.
    void Step(float realSeconds);

    /// While something covers the game, its clocks and frames stand still and posted calls wait: a step then only
    /// raises `SuspendedStep` and runs input, layout and drawing.
    bool IsSuspended() const { return suspended; }
    void SetSuspended(bool value) { suspended = value; }

    /// Objects in scenes, templates not counted.
    int ObjectCount() const;
    /// The dotted names of the component types whose `OnCreate` has run.
    std::set<std::string> CreatedTypes() const;

    Event<float> SuspendedStep;  ///< With the real seconds that have passed.

private:
    void Simulate();
    void RunFixedSteps();

    Statics statics;
    bool suspended = false;
};

}  // namespace engine
