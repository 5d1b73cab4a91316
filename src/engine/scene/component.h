#pragma once

#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Object;
class Transform;

/// Where to look for a component. Each includes the object itself.
enum class Where { Self, Children, Parents };
/// Whether a search goes into inactive children.
enum class Inactive { Skip, Include };

namespace detail {

/// Gives the component as the wanted type, or null.
using Cast = void* (*)(Entity&);

template <class T>
void* CastTo(Entity& entity) {
    return dynamic_cast<T*>(&entity);
}

/// The first match, depth first; with `all`, collects every match there instead. No `start` means every scene.
void* Search(const Object* start, Where where, Inactive inactive, Cast cast, std::vector<void*>* all = nullptr);

template <class T>
std::vector<T*> SearchAll(const Object* start, Where where, Inactive inactive) {
    std::vector<void*> found;
    Search(start, where, inactive, CastTo<T>, &found);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (void* match : found) typed.push_back(static_cast<T*>(match));
    return typed;
}

}  // namespace detail

/// The searches that objects and components both offer. `T` is a component class or an interface.
template <class Self>
class ComponentSearch {
public:
    template <class T>
    T* Get() const {
        return First<T>(Where::Self, Inactive::Include);
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Where::Children, inactive);
    }
    template <class T>
    T* GetInParents() const {
        return First<T>(Where::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return detail::SearchAll<T>(Origin(), Where::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::SearchAll<T>(Origin(), Where::Children, inactive);
    }
    /// `Get` for a component that has to be there.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

private:
    const Object* Origin() const { return &static_cast<const Self*>(this)->GetObject(); }

    template <class T>
    T* First(Where where, Inactive inactive) const {
        return static_cast<T*>(detail::Search(Origin(), where, inactive, detail::CastTo<T>));
    }
};

/// One piece of an object's behaviour. The life-cycle calls are private here because there is nothing to pass them on
/// to; a class that others derive from declares its own overrides as protected.
class Component : public Entity, public ComponentSearch<Component> {
public:
    static void Describe(Type<Component>& type);

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const { return *objectTransform; }
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }
    /// True once `OnCreate` has begun.
    bool IsCreated() const { return created; }

    /// Runs the routine up to its first wait. It stops when the object is deactivated or the component destroyed;
    /// on an inactive or dying object it never starts.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

protected:
    /// Asks for `OnMoved`.
    void WatchTransform();

private:
    friend class Object;
    friend class Transform;
    friend class Scheduler;
    friend class Cloner;

    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds it enabled.
    virtual void Start() {}
    // A component that reaches one of these three has no use for it, and is not called again.
    virtual void FixedUpdate() { wanted[kFixedUpdate] = false; }
    virtual void Update() { wanted[kUpdate] = false; }
    virtual void LateUpdate() { wanted[kLateUpdate] = false; }
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    /// The object or an ancestor has a new parent. Only after `OnCreate`.
    virtual void OnParentChanged() {}
    /// The world pose has changed since anyone last read it. Take a note and no more: the change is still under way.
    virtual void OnMoved() {}

    /// Brings `OnCreate`, `OnEnable` and `OnDisable` in line with the object's and its own state.
    void Refresh();

    enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

    Object* object = nullptr;
    Transform* objectTransform = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;  ///< `Destroy` was asked for.
    bool ending = false;  ///< Its destruction has begun.
    bool watching = false;
    bool wanted[kTickCount] = {true, true, true};
    bool listed[kTickCount] = {};
    std::vector<RoutineHandle> routines;
};

}  // namespace engine
