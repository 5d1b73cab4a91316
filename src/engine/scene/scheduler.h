#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace engine {

/// The frame loop's lists: who is yet to start, who ticks, which routines wait and what is to be destroyed. Only the
/// engine's scene code uses it.
class Scheduler {
public:
    static Scheduler& Current() { return Static<Scheduler>(); }

    int NextObjectId() { return ++lastObjectId; }
    void NoteCreated(const Component& component) { createdTypes.insert(&typeid(component)); }
    const std::unordered_set<const std::type_info*>& CreatedTypes() const { return createdTypes; }

    /// Puts a component that has been enabled in line for `Start`, or for its ticks if it has started.
    void Enlist(Component& component);
    void RunStarts();
    void RunFixedUpdates() { RunTick(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunTick(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { RunTick(Component::kLateUpdate, &Component::LateUpdate); }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    /// Resumes either the routines that wait for a physics step, or those of the others that are due.
    void RunRoutines(bool afterFixedStep);

    void Doom(Object& object);
    void Doom(Component& component);
    /// Runs every `OnDisable` at and below `roots`, then every `OnDestroy`, then empties the references.
    void End(std::span<Object* const> roots);
    void EndDoomed();
    /// Only where no game code is on the stack.
    void FreeEnded() { ended.clear(); }

private:
    void RunTick(Component::Tick tick, void (Component::*call)());
    void End(Component& component);
    static void NotifyDestroyed(Component& component);
    static void Expire(Object& object);

    int lastObjectId = 0;
    std::unordered_set<const std::type_info*> createdTypes;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> ticking[Component::kTickCount];
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Ended, but kept until the end of the frame so that plain pointers stay safe.
    std::vector<std::unique_ptr<Entity>> ended;
};

}  // namespace engine
