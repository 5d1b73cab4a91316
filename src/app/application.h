#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/math/vector.h"
#include "engine/scene/world.h"
#include "engine/services/wall_clock.h"
#include "platform/local_services.h"
#include "platform/profile_folder.h"
#include "platform/save_notice.h"

namespace app {

/// What a run is started with.
struct Options {
    std::string profile;
    std::string content = std::string(engine::ProjectFolder()) + "/content";
    std::string scene;  ///< Opened in place of the stored level; no progress is stored then.
    bool bare = false;  ///< `scene` is loaded by itself, without the splash and the master scene.
    std::uint64_t seed = 1;
    engine::Vec2i screenSize{1280, 720};
};

/// Reads "1280x720"; throws `std::invalid_argument`.
engine::Vec2i ParseScreenSize(const std::string& text);

/// The whole game on one profile, without a window or a loudspeaker: those attach to the running world.
class Application {
public:
    /// Throws, with a message for the player, when the content or the profile cannot be used.
    Application(const Options& options, std::shared_ptr<engine::IWallClock> clock);

    /// Loads the first scene. Throws `engine::ContentError`.
    void Start();
    /// One frame. In the background there are none.
    void Step(float realSeconds);

    platform::LocalServices& Services() { return services; }

private:
    Options options;
    platform::ProfileFolder profile;
    engine::World world;
    platform::LocalServices services;
    std::optional<platform::SaveNotice> saveNotice;
};

}  // namespace app
