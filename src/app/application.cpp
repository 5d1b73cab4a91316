/*
 * Sets up the game on one profile, loads its first scene and advances it frame by frame. The
 * constructor opens the stores and applies what they hold, Start loads a scene and hooks up
 * saving, and Step then drives the world. A scene named in the options replaces the level and
 * turns saving off.
 */
#include "app/application.h"

#include <cstdio>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/services/haptics.h"
#include "engine/services/service.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "gameplay/flow/level_loader.h"
#include "gameplay/progress/game_encryption_key_initializer.h"
#include "gameplay/progress/player_data.h"

namespace app {

using namespace engine;

Vec2i ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    Vec2i size;
    char extra = 0;
    // Exactly two conversions must succeed; a third means trailing text, as in "1280x720p". The
    // width of 5 keeps the numbers well within an int. A size that clamping would change, such as
    // 8x720, is out of range.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        glm::clamp(size, kSmallest, kLargest) != size) {
        throw std::invalid_argument(Format("\"{}\" is not a screen size such as 1280x720", text));
    }
    return size;
}

Application::Application(const Options& options, std::shared_ptr<IWallClock> clock)
    : options(options), profile(options.profile), world({options.content, options.seed}), services(profile.Path()) {
    Provide<IWallClock>(std::move(clock));
    Device::Current().SetScreenSize(options.screenSize);
    Settings::Current().Open(profile.Path());
    Preferences::Current().Open(profile.Path());
    GameEncryptionKeyInitializer::Initialize();
    // Read only after the stores are open and the key is initialized.
    Service<IHaptics>().SetEnabled(PlayerData::Setting::Vibration());
    if (!options.scene.empty()) {
        Content::Current().Require("scenes/" + options.scene);
        Tidewrack::LevelLoader::SubstituteScene(options.scene);
        Preferences::Current().StopSaving();
    }
}

void Application::Start() {
    Scenes& scenes = Scenes::Current();
    // Without `bare` the usual first scene loads even if another was named, since the substitution
    // is left to the level loader. With `bare`, a scene must be named.
    scenes.LoadNow(options.bare ? options.scene : scenes.BuildList().at(0));
    saveNotice.emplace();

    // A phone may end a game in the background without a word. This handler comes after the first scene's, so that what
    // they store is saved too.
    Device::Current().BackgroundChanged.Add(&Preferences::Current(), [] {
        // A key held while the game leaves the foreground could otherwise seem held for good, its
        // release going elsewhere.
        Input::Current().ReleaseAll();
        Preferences::Current().Save();
    });
}

void Application::Step(float realSeconds) {
    if (!Device::Current().IsInBackground()) world.Step(realSeconds);
}

}  // namespace app
