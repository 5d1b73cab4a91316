/*
 * Moves components from waiting for `Start` to ticking, resumes routines, and takes doomed objects
 * apart. Destruction has stages: `Doom` marks and queues, `EndDoomed` calls `OnDestroy` and hands
 * what has ended to `ended`, and `FreeEnded` frees it. Game code runs from inside these loops and
 * may add to the lists being walked, so the loops go by index or take the list away first.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/fault.h"
#include "engine/scene/routine_run.h"

namespace engine {

void Scheduler::Enlist(Component& component) {
    if (!component.started) {
        starting.push_back(component);
        return;
    }
    // `listed` stays true while a component has an entry, so one that is disabled and enabled
    // again between two ticks is not entered twice and does not tick twice.
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (component.wanted[tick] && !std::exchange(component.listed[tick], true)) ticking[tick].push_back(component);
    }
}

void Scheduler::RunStarts() {
    // A `Start` may enable more components, which then start in this frame too.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        // `starting` has no such flag: a component enabled twice before its start stands here
        // twice, and the `started` test drops the second entry. One disabled while waiting is
        // dropped too, and must be enlisted again.
        if (!component || !component->live || component->started) continue;
        // Set before the call, so that an `Enlist` from inside `Start` leads to the tick lists and
        // not to a second start.
        component->started = true;
        Guard(component, [&] { component->Start(); });
        Enlist(*component);
    }
    starting.clear();
}

void Scheduler::RunTick(Component::Tick tick, void (Component::*call)()) {
    auto& list = ticking[tick];
    // Components that join during the calls land behind `count` and first tick in the next run.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a call may add to the list and move its storage.
        const Ref<Component> component = list[i];
        if (!component) continue;
        if (!component->live || !component->wanted[tick]) {
            component->listed[tick] = false;
            continue;
        }
        list[kept++] = component;
        Guard(component, [&] { (component.Get()->*call)(); });
    }
    // Closes the gap between the kept entries and the newcomers. With A, B, C of which B was
    // disabled, C moves to place 1, `kept` is 2, and only place 2 is erased.
    list.erase(list.begin() + kept, list.begin() + count);
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.routines.emplace_back(run);
    routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::RunRoutines(bool afterFixedStep) {
    // Routines started by a resumed one are past `count` and wait for the next pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue(afterFixedStep);
    std::erase_if(routines, [](const auto& run) { return !run->IsRunning(); });
}

void Scheduler::Doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.push_back(object);
}

void Scheduler::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.push_back(component);
}

void Scheduler::End(std::span<Object* const> roots) {
    std::vector<Object*> tops;
    std::vector<Object*> all;
    const auto gather = [&](auto& self, Object& object) -> void {
        object.ending = true;
        all.push_back(&object);
        for (Transform* child : object.transform->Children()) self(self, child->GetObject());
    };
    for (Object* root : roots) {
        // Skips a root that is already ending, which includes one below an earlier root, since
        // `gather` has marked it.
        if (root->ending) continue;
        tops.push_back(root);
        gather(gather, *root);
    }

    for (Object* top : tops) top->MarkActivity();
    for (Object* top : tops) top->AnnounceActivity();
    for (Object* object : all) {
        for (std::size_t i = 0; i < object->components.size(); ++i) NotifyDestroyed(*object->components[i]);
    }
    for (Object* top : tops) {
        Expire(*top);
        top->Leave();
        ended.emplace_back(top);
    }
}

void Scheduler::End(Component& component) {
    Object& object = component.GetObject();
    // An ending object notifies its own components, so none may be detached while that goes on.
    if (component.ending || object.ending) return;
    NotifyDestroyed(component);
    component.Expire();
    ended.push_back(object.Detach(component));
}

void Scheduler::NotifyDestroyed(Component& component) {
    // Whichever path gets here first sets the flag, so `OnDestroy` runs at most once.
    if (std::exchange(component.ending, true)) return;
    component.Refresh();
    if (component.created) Guard(component, [&] { component.OnDestroy(); });
}

void Scheduler::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
    for (Transform* child : object.transform->Children()) Expire(child->GetObject());
}

void Scheduler::EndDoomed() {
    // An `OnDestroy` may doom more. Each list is emptied before its walk, so those go into a fresh
    // list and the loop comes round for them.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) End(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) DestroyNow(object);
    }
}

}  // namespace engine
