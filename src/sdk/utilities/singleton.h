#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/content.h"
#include "engine/scene/object.h"

/// Tells `Singleton` where to get an instance from when there is none. A class bears one as
/// `static constexpr SingletonAttribute kSingleton{"Popup/Dialog", true}`.
struct SingletonAttribute {
    std::string_view Name;  ///< The path of a template.
    bool IsDontDestroy = false;
};

/// The base of a component that must exist once. `Base` is for one that is also another kind of component.
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    /// Null when there is none and none can be made; it then looks again the next time.
    static T* Instance() {
        if (!Instantiated()) SetInstance(Resolve());
        return Shared()._instance;
    }
    static void SetInstance(T* value) { Shared() = {value, value != nullptr}; }
    static bool Instantiated() { return Shared()._instantiated; }

protected:
    void OnCreate() override {
        isDestroy = engine::FindAll<T>().size() > 1;
        if (isDestroy) engine::Destroy(this->GetObject());
        OnAwake();
    }
    virtual void OnAwake() {}
    virtual void Init() {}
    void OnDestroy() override { Shared()._instantiated = false; }

    bool isDestroy = false;  ///< It found another copy, and is on its way out.

private:
    struct State {
        engine::Ref<T> _instance;
        bool _instantiated = false;
    };

    static State& Shared() { return engine::Static<State>(); }

    static constexpr SingletonAttribute Attribute() {
        if constexpr (requires { T::kSingleton; }) return T::kSingleton;
        return {};
    }

    static T* Resolve() {
        std::vector<T*> copies = engine::FindAll<T>();
        if (copies.empty()) return MakeFromTemplate();
        // A newcomer that has given way must not be kept in place of the one it gave way to.
        std::ranges::stable_partition(copies, [](const Singleton* copy) { return !copy->isDestroy; });
        for (std::size_t i = 1; i < copies.size(); ++i) engine::DestroyNow(copies[i]->GetObject());
        if (Attribute().IsDontDestroy) copies.front()->GetObject().KeepAcrossScenes();
        return copies.front();
    }

    static T* MakeFromTemplate() {
        const T* original =
            Attribute().Name.empty() ? nullptr : engine::Content::Current().TryLoad<T>(Attribute().Name);
        if (!original) return nullptr;
        T& made = engine::Instantiate(*original);
        made.GetObject().SetName(engine::ShortName(typeid(T)));
        return &made;
    }
};
