/*
 * Searches objects for components and runs a component's life cycle. `detail::Search` packs its
 * arguments into a `Query` and picks the walk. `Refresh` compares `created` and `live` with the
 * current state of the object and the component, and makes the calls that are due.
 */
#include "engine/scene/component.h"

#include "engine/core/fault.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

// Each walk stops at the first result that is not null. With `all` set, `On` stores its matches
// and returns null, so the same walks go on to the end.
struct Query {
    void* On(const Object& object) const {
        for (const auto& component : object.Components()) {
            void* match = cast(*component);
            if (match && !all) return match;
            if (match) all->push_back(match);
        }
        return nullptr;
    }

    void* Among(std::span<Transform* const> siblings) const {
        for (const Transform* sibling : siblings) {
            // Only children and scene roots are skipped, with all below them. The object that a
            // search starts from is looked at even if it is inactive.
            if (inactive == Inactive::Skip && !sibling->GetObject().IsActiveSelf()) continue;
            if (void* match = AtAndBelow(sibling->GetObject())) return match;
        }
        return nullptr;
    }

    void* AtAndBelow(const Object& object) const {
        void* match = On(object);
        return match ? match : Among(object.GetTransform().Children());
    }

    void* AtAndAbove(const Object& object) const {
        void* match = On(object);
        const Transform* parent = object.GetTransform().Parent();
        return match || !parent ? match : AtAndAbove(parent->GetObject());
    }

    void* Everywhere() const {
        for (const Scene* scene : Scenes::Current().Loaded()) {
            if (void* match = Among(scene->Roots())) return match;
        }
        return Among(Scenes::Current().Persistent().Roots());
    }

    Inactive inactive;
    detail::Cast cast;
    std::vector<void*>* all;
};

}  // namespace

void* detail::Search(const Object* start, Where where, Inactive inactive, Cast cast, std::vector<void*>* all) {
    const Query query{inactive, cast, all};
    if (!start) return query.Everywhere();
    if (where == Where::Children) return query.AtAndBelow(*start);
    return where == Where::Parents ? query.AtAndAbove(*start) : query.On(*start);
}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return object ? Format("{} ({})", object->Path(), Entity::Path()) : Entity::Path();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation only the flag changes; the `Refresh` that creates the component reads it
    // afterwards.
    if (created) Refresh();
}

RoutineHandle Component::Run(Routine routine) {
    if (!object->IsActiveInHierarchy() || object->IsDying() || doomed || ending) return {};
    return Scheduler::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    // The list is taken out first, so the loop does not depend on `routines` while routines stop.
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::WatchTransform() {
    if (!std::exchange(watching, true)) objectTransform->watchers.push_back(this);
}

void Component::Refresh() {
    // Asked afresh after each call, since any of them may switch the component or its object.
    const auto active = [this] { return object->IsActiveInHierarchy() && !ending; };

    // Disabling the component alone does not stop its routines.
    if (!active()) StopRoutines();
    if (active() && !created) {
        // Set before the call, so that a `SetEnabled` inside `OnCreate` can refresh without
        // creating twice.
        created = true;
        Scheduler::Current().NoteCreated(*this);
        Guard(this, [this] { OnCreate(); });
    }
    if (live == (active() && enabled)) return;
    // Flipped before the calls for nested refreshes: if `OnEnable` calls `SetEnabled(false)`, the
    // inner `Refresh` finds `live` true and runs `OnDisable` at once.
    live = !live;
    if (live) {
        Scheduler::Current().Enlist(*this);
        Guard(this, [this] { OnEnable(); });
    } else {
        Guard(this, [this] { OnDisable(); });
    }
}

}  // namespace engine
