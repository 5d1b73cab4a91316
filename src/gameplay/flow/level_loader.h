#pragma once

#include "engine/scene/channel.h"
#include "engine/scene/scenes.h"
#include "sdk/utilities/singleton.h"

namespace Tidewrack {

/// Keeps one level scene loaded beside the master scene, and tells the channels of each load.
class LevelLoader final : public Singleton<LevelLoader> {
public:
    static void Describe(engine::Type<LevelLoader>& type);

    /// From now on every load opens this scene in place of a level.
    static void SubstituteScene(std::string name);

    /// A level that the build does not have gives the nearest one that it has.
    void LoadLevel(int level);
    /// After the last level, one of the later ones comes again. The counter goes up either way.
    void LoadNextLevel();
    void ReloadLevel();
    void LoadCurrentLevelIfNotLoaded() { ReloadLevel(); }
    void UnloadAllExceptThisScene();
    static int GetSceneBuildIndexFromLevel(int level) { return level + 1; }
    void UpdateCurrentLevel(int level);

private:
    void OnCreate() override;
    engine::Routine AnnounceWhenLoaded();

    int lowerLoopLevel = 3;
    engine::Ref<engine::VoidEvent> reloadEvent;
    engine::Ref<engine::VoidEvent> loadNextLevelEvent;
    engine::Ref<engine::VoidEvent> loadingEvent;
    engine::Ref<engine::VoidEvent> loadingEndedEvent;
    engine::Ref<engine::IntEvent> levelUnloadedEvent;
    engine::Ref<engine::IntEvent> levelLoadedEvent;

    int maxLevel = 0;
    engine::SceneOperation load;
    engine::RoutineHandle announcement;
};

}  // namespace Tidewrack
