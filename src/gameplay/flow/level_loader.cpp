/*
 * Swaps level scenes around the scene that the loader itself lives in. LoadLevel announces the
 * loading, unloads the other scenes, stores the level and starts the load, and a routine raises
 * the ended and loaded events once that is done. PlayerData keeps two numbers: the level in the
 * build, which picks the scene and loops, and the level that goes on counting up and is sent with
 * levelLoadedEvent.
 */
#include "gameplay/flow/level_loader.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(LevelLoader);

namespace {

/// The splash and the master scene.
constexpr int kScenesBeforeLevels = 2;
constexpr int kUncappedFrameRate = 9999;

struct Substitute {
    std::string scene;
};

}  // namespace

void LevelLoader::Describe(Type<LevelLoader>& type) {
    type.Field("lowerLoopLevel", &LevelLoader::lowerLoopLevel)
        .Required("reloadEvent", &LevelLoader::reloadEvent)
        .Required("loadNextLevelEvent", &LevelLoader::loadNextLevelEvent)
        .Required("loadingEvent", &LevelLoader::loadingEvent)
        .Required("loadingEndedEvent", &LevelLoader::loadingEndedEvent)
        .Required("levelUnloadedEvent", &LevelLoader::levelUnloadedEvent)
        .Required("levelLoadedEvent", &LevelLoader::levelLoadedEvent)
        .Operation("LoadLevel", &LevelLoader::LoadLevel)
        .Operation("LoadNextLevel", &LevelLoader::LoadNextLevel)
        .Operation("ReloadLevel", &LevelLoader::ReloadLevel);
}

// Stays in force for every later load until set to an empty name; the level number is still stored
// as usual.
void LevelLoader::SubstituteScene(std::string name) {
    Static<Substitute>().scene = std::move(name);
}

void LevelLoader::OnCreate() {
    Device::Current().targetFrameRate = kUncappedFrameRate;
    // A build of 12 scenes has 10 levels.
    maxLevel = Scenes::Current().BuildCount() - kScenesBeforeLevels;
    reloadEvent->Register(this, &LevelLoader::ReloadLevel);
    loadNextLevelEvent->Register(this, &LevelLoader::LoadNextLevel);
    levelLoadedEvent->Register(this, &LevelLoader::UpdateCurrentLevel);
    Singleton::OnCreate();
    // Has to come after maxLevel is set, as LoadLevel clamps by it.
    ReloadLevel();
}

void LevelLoader::LoadLevel(int level) {
    level = std::max(std::min(level, maxLevel), 1);
    loadingEvent->Raise();
    levelUnloadedEvent->Raise();
    UnloadAllExceptThisScene();
    PlayerData::SetLevelInBuildSetting(level);

    // Of two requests in one frame only the later may load, or two levels would stand in each other.
    load.Cancel();
    announcement.Stop();
    const std::string& substitute = Static<Substitute>().scene;
    Scenes& scenes = Scenes::Current();
    load = substitute.empty() ? scenes.Load(GetSceneBuildIndexFromLevel(level)) : scenes.Load(substitute);
    announcement = Run(AnnounceWhenLoaded());
}

Routine LevelLoader::AnnounceWhenLoaded() {
    co_await load;
    loadingEndedEvent->Raise();
    levelLoadedEvent->Raise(PlayerData::Level());
}

void LevelLoader::LoadNextLevel() {
    const int current = PlayerData::LevelInBuildSetting();
    // After the last level a random one follows. The upper bound is left out of the range, hence
    // the + 1: a lowerLoopLevel of 5 and a maxLevel of 10 give 5 to 10. The minimum keeps the
    // range valid when lowerLoopLevel is above maxLevel.
    LoadLevel(current < maxLevel ? current + 1 : Random::Range(std::min(lowerLoopLevel, maxLevel), maxLevel + 1));
    PlayerData::SetLevel(PlayerData::Level() + 1);
}

void LevelLoader::ReloadLevel() {
    LoadLevel(PlayerData::LevelInBuildSetting());
}

void LevelLoader::UnloadAllExceptThisScene() {
    for (Scene* scene : Scenes::Current().Loaded()) {
        // Unloading its own scene would take the loader with it.
        if (scene != GetObject().GetScene()) Scenes::Current().Unload(*scene);
    }
}

void LevelLoader::UpdateCurrentLevel(int level) {
    PlayerData::SetLevel(level);
}

}  // namespace Tidewrack
