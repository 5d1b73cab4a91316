#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace engine {

/// The objects that one scene file made, and those that joined them since.
class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    std::string Path() const override { return name; }
    /// -1 outside the build list.
    int BuildIndex() const { return buildIndex; }
    std::span<Transform* const> Roots() const { return roots; }

private:
    friend class Transform;

    std::string name;
    int buildIndex;
    std::vector<Transform*> roots;
};

/// A load or an unload that was asked for. It happens at the start of a later frame. A default one is done.
class SceneOperation {
public:
    bool IsDone() const { return !state || state->done; }
    /// A load that is not allowed to activate waits until it is.
    void AllowActivation(bool allow) {
        if (state) state->allowed = allow;
    }
    /// One that has not happened yet never will.
    void Cancel() {
        if (state) state->done = true;
    }
    Wait operator co_await() const;

private:
    friend class Scenes;

    struct State {
        std::string name;  ///< What to load, or
        Ref<Scene> scene;  ///< what to unload.
        bool allowed = true;
        bool done = false;
    };

    std::shared_ptr<State> state;
};

/// The loaded scenes. A scene's file is content/scenes/NAME.json, and content/game.json holds the build list.
class Scenes {
public:
    static Scenes& Current() { return Static<Scenes>(); }

    Scenes();

    const std::vector<std::string>& BuildList() const { return buildList; }
    int BuildCount() const { return static_cast<int>(BuildList().size()); }

    /// Adds a scene to those that are loaded. A broken file is logged and counted as a fault.
    SceneOperation Load(int buildIndex);
    SceneOperation Load(std::string name);
    /// The same at once, throwing `ContentError`: for starting up, and for tests.
    Scene& LoadNow(const std::string& name);
    /// Asking again for a scene that is already on its way out gives the first request.
    SceneOperation Unload(Scene& scene);

    /// In the order of their loading.
    std::vector<Scene*> Loaded() const;
    Scene* Find(int buildIndex) const;
    /// The scene that new objects join, unless one is being created.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }
    /// Holds the objects that outlive every unload. It is not among `Loaded`.
    Scene& Persistent() { return *persistent; }
    /// Where an object without a parent goes now.
    Scene& ForNewObjects() { return creating ? *creating : Active(); }

    /// Visits every object of every scene, parents before children.
    void ForEachObject(const std::function<void(Object&)>& visit) const;

    /// A scene's fields are set and its objects are in place, but none has been created yet.
    Event<Scene&> Assembled;

private:
    friend class World;

    void RunDueOperations();
    void UnloadNow(Scene& scene);
    void UnloadEverything();

    std::vector<std::string> buildList;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<SceneOperation> unloads;
    std::vector<SceneOperation> loads;
    Ref<Scene> active;
    Ref<Scene> creating;
};

}  // namespace engine
