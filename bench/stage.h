#pragma once

#include "engine/core/data.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace bench {

inline constexpr int kLevelCount = 6;

/// The whole game on a fresh profile, with one level loaded and waiting to be played.
class Stage : public engine::Tracked {
public:
    /// `json` overrides fields on the level's root objects, as `{"Type": {"field": value}}`.
    explicit Stage(int level, std::string_view json = "{}", engine::Vec2i screenSize = {1280, 720});

    /// Presses the buttons that start play.
    void Play();
    /// One of playtest's commands. Throws when it is refused.
    playtest::Json Do(const std::string& command);
    playtest::Driver& Driver() { return driver; }

private:
    int level;
    std::unique_ptr<const engine::Data> overrides;
    playtest::TemporaryFolder profile;
    playtest::Driver driver;
};

}  // namespace bench
