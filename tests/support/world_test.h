#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/services/wall_clock.h"
#include "playtest/temporary_folder.h"

namespace test {

using playtest::TemporaryFolder;

/// A headless world on the project's content, with no scene loaded. A test fails if it ends with a fault that it
/// has not announced in `expectedFaults`.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Replaces the world with a new one, as quitting and starting again would.
    void Restart();

    void Step(int frames = 1);
    /// Steps through that much real time.
    void RunFor(float seconds);
    /// Steps until `done` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// Stands in for the content file at `path`.
    void Define(const std::string& path, std::string_view json) { engine::Content::Current().Define(path, json); }
    /// Loads a scene that holds the one described object.
    engine::Object& Build(std::string_view objectJson);
    /// Loads a scene from a list of described objects.
    engine::Scene& BuildScene(std::string_view objectsJson);

    template <class T>
    T& Load(std::string_view path) {
        return engine::Content::Current().Load<T>(path);
    }
    /// The first object of that name in any scene, active or not; throws when there is none.
    engine::Object& Named(std::string_view name);
    template <class T>
    T& Named(std::string_view name) {
        return Named(name).Require<T>();
    }

    /// Whether a line of the log holds `text`.
    bool Logged(std::string_view text) const;

    float frameSeconds = 1.0f / 60;
    int expectedFaults = 0;
    std::vector<std::string> log;
    std::shared_ptr<engine::ManualWallClock> wallClock;
    std::unique_ptr<engine::World> world;

private:
    int scenesBuilt = 0;
};

}  // namespace test
