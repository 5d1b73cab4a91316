/*
 * Keeps the loaded scenes and a persistent one beside them. `Load` and `Unload` only queue an
 * operation, whose state is shared with the caller, and `RunDueOperations` later carries them out,
 * unloads first. Loading assembles all of a scene's objects before it reads their fields and wakes
 * them; unloading ends the objects before the scene itself goes.
 */
#include "engine/scene/scenes.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

// A copy, since the scene's own list changes as roots are ended or added.
std::vector<Object*> RootObjects(const Scene& scene) {
    std::vector<Object*> objects;
    for (const Transform* root : scene.Roots()) objects.push_back(&root->GetObject());
    return objects;
}

/// Goes on until the scene is empty, since what ends may leave new objects behind.
void EndObjects(const Scene& scene) {
    while (!scene.Roots().empty()) Scheduler::Current().End(RootObjects(scene));
}

// Parents come before their children. It walks the live list, so `visit` must not add or remove
// siblings of the object it is given.
void Visit(std::span<Transform* const> siblings, const std::function<void(Object&)>& visit) {
    for (const Transform* sibling : siblings) {
        visit(sibling->GetObject());
        Visit(sibling->Children(), visit);
    }
}

}  // namespace

Wait SceneOperation::operator co_await() const {
    // The copy shares the operation's state, so the wait works even after the caller's own handle
    // is gone.
    return Until([operation = *this] { return operation.IsDone(); });
}

Scenes::Scenes()
    : buildList(ReadAs<std::vector<std::string>>(Content::Current().Require("game")["scenes"])),
      persistent(std::make_unique<Scene>("persistent", -1)) {}

SceneOperation Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        throw std::out_of_range(Format("the build has no scene {}", buildIndex));
    }
    return Load(buildList[buildIndex]);
}

// Nothing is looked up yet, so a wrong name shows only when the load runs.
SceneOperation Scenes::Load(std::string name) {
    SceneOperation& operation = loads.emplace_back();
    operation.state = std::make_shared<SceneOperation::State>(SceneOperation::State{.name = std::move(name)});
    return operation;
}

Scene& Scenes::LoadNow(const std::string& name) {
    const Data& description = Content::Current().Require("scenes/" + name);
    const auto place = std::ranges::find(buildList, name);
    auto assembled = std::make_unique<Scene>(name, place == buildList.end() ? -1 : place - buildList.begin());
    Scene& scene = *assembled;
    try {
        ObjectLoader loader;
        for (const Data& item : description["objects"].Items()) loader.Assemble(item).release()->Enter(scene, nullptr);
        // Comes after every object has entered the scene, so that a field can refer to one listed
        // further down.
        loader.ReadFields();
    } catch (...) {
        // The scene has not joined `loaded`, so its half-made objects have to be ended here before
        // it is destroyed.
        EndObjects(scene);
        throw;
    }
    loaded.push_back(std::move(assembled));

    // While the scene wakes, new objects join it. The former value is put back afterwards, since
    // one load can run inside another.
    const Ref<Scene> outer = std::exchange(creating, scene);
    const std::vector<Object*> roots = RootObjects(scene);
    // All roots are marked before any is announced, so the first component to be told already sees
    // the right activity across the scene.
    for (Object* root : roots) root->MarkActivity();
    Assembled.Raise(scene);
    for (Object* root : roots) root->AnnounceActivity();
    creating = outer;
    return scene;
}

SceneOperation Scenes::Unload(Scene& scene) {
    for (const SceneOperation& pending : unloads) {
        if (pending.state->scene == &scene) return pending;
    }
    SceneOperation& operation = unloads.emplace_back();
    operation.state = std::make_shared<SceneOperation::State>(SceneOperation::State{.scene = scene});
    return operation;
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Find(int buildIndex) const {
    const auto found = std::ranges::find(loaded, buildIndex, &Scene::BuildIndex);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Active() {
    if (active) return *active;
    return loaded.empty() ? *persistent : *loaded.front();
}

void Scenes::ForEachObject(const std::function<void(Object&)>& visit) const {
    Visit(persistent->Roots(), visit);
    for (const auto& scene : loaded) Visit(scene->Roots(), visit);
}

void Scenes::RunDueOperations() {
    // Loads that these operations ask for wait for the next frame, behind any unloads asked for with them.
    const auto dueLoads = std::exchange(loads, {});
    for (const SceneOperation& operation : std::exchange(unloads, {})) {
        // The scene may have gone since the request; the operation then just counts as done.
        if (!operation.IsDone() && operation.state->scene) UnloadNow(*operation.state->scene);
        operation.state->done = true;
    }
    for (const SceneOperation& operation : dueLoads) {
        if (operation.IsDone()) continue;
        if (!operation.state->allowed) {
            // Not allowed to finish yet, so it is queued again for the next call.
            loads.push_back(operation);
            continue;
        }
        Guard(nullptr, [&] { LoadNow(operation.state->name); });
        // Means that the attempt is over, not that the scene is there.
        operation.state->done = true;
    }
}

void Scenes::UnloadNow(Scene& scene) {
    EndObjects(scene);
    // Ended objects are freed while their scene still exists. The persistent scene is not in
    // `loaded`, so for it the last step removes nothing and it stays usable, only empty.
    Scheduler::Current().FreeEnded();
    std::erase_if(loaded, [&](const auto& candidate) { return candidate.get() == &scene; });
}

// The newest scene goes first and the persistent one last, so its objects are still there while
// the others end.
void Scenes::UnloadEverything() {
    while (!loaded.empty()) UnloadNow(*loaded.back());
    UnloadNow(*persistent);
}

}  // namespace engine
