#pragma once

#include <concepts>
#include <optional>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
struct Placement;

/// A named thing in a scene: a transform and its components. One without a scene is a template, which is inert: its
/// components can be read and copied, but get no life-cycle calls.
class Object final : public Entity, public ComponentSearch<Object> {
public:
    static void Describe(Type<Object>& type);

    /// An empty active object under `parent`, or at the root of the scene that new objects join.
    static Object& Create(std::string name, Transform* parent = nullptr);
    /// The same with a `RectTransform`.
    static Object& CreateRect(std::string name, Transform* parent = nullptr);

    ~Object() override;

    /// Counts up from 1 in each application.
    int Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const override;
    /// The content path of the template that it was made from, if any.
    const std::string& TemplatePath() const { return templatePath; }

    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    Object& GetObject() { return *this; }
    const Object& GetObject() const { return *this; }
    Transform& GetTransform() const { return *transform; }
    Scene* GetScene() const { return scene; }
    bool IsTemplate() const { return scene == nullptr; }

    /// Its own switch, whatever its parents' are.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// It will be gone by the end of the frame.
    bool IsDying() const;

    /// On an active object, `OnCreate` and `OnEnable` have run by the time this returns.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    /// In listed order, after the transform.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Calls the named operation on each of its components that has one; false when none does.
    bool Send(std::string_view operation, const Argument& argument = {});

    /// Moves a root object out of reach of scene unloads.
    void KeepAcrossScenes();

    Event<> Deactivated;  ///< It has left the active hierarchy.
    Event<> Destroying;   ///< Its own `Destroy` is about to take effect: the last chance to take a child away.
    Event<> LayerChanged;

private:
    friend class Transform;
    friend class Scheduler;
    friend class Scenes;
    friend class Cloner;
    friend class ObjectLoader;
    friend class Content;

    Object(std::string name, std::unique_ptr<Transform> transform);

    /// Makes an object that is in no scene yet. It is owned through its parent, or by whoever takes the root.
    static Object& Assemble(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    /// Hangs an assembled root into the world, without waking it.
    void Enter(Scene& target, Transform* parent);
    /// Takes it out from among its siblings, for good.
    void Leave();
    /// Enters, then runs the life cycle. The scene is the parent's, or the one that new objects join.
    Object& Spawn(const Placement& placement);
    void MoveToScene(Scene& target);
    /// Works out what is active at and below this object, then tells the components.
    void RefreshActivity();
    void MarkActivity();
    void AnnounceActivity();
    void AnnounceNewParent();

    int id;
    std::string name;
    std::string tag;
    std::string templatePath;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool announcedActive = false;
    bool doomed = false;
    bool ending = false;
    Scene* scene = nullptr;
    Transform* transform;
    std::vector<std::unique_ptr<Component>> components;
};

/// Takes effect at the end of the frame. Nothing happens for an empty reference.
void Destroy(Ref<Object> object);
void Destroy(Ref<Component> component);
/// Runs `OnDisable` and `OnDestroy` and empties the references before it returns.
void DestroyNow(Ref<Object> object);

/// Where an instance starts. Position and rotation are in world space; left out, the original's local ones are kept.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Transform* parent = nullptr;
};

/// Copies a template or a live object with all below it. References that point inside the original point inside the
/// copy. `Instantiate(*spider, {.position = point})`.
Object& Instantiate(const Object& original, const Placement& placement = {});
Component& Instantiate(const Component& original, const Placement& placement = {});

/// Copies the component's whole object, and returns the copy's counterpart of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(Instantiate(static_cast<const Component&>(original), placement));
}

/// A component of the same type as `model`, with its defaults and on no object yet.
std::unique_ptr<Component> MakeAlike(const Component& model);
/// Copies the listed fields between two components of one type.
void CopyFields(const Component& from, Component& to);

/// The first `T` in the loaded scenes, or null. It walks every object, so keep it out of the frame's work.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    return static_cast<T*>(detail::Search(nullptr, Where::Children, inactive, detail::CastTo<T>));
}
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return detail::SearchAll<T>(nullptr, Where::Children, inactive);
}

}  // namespace engine
