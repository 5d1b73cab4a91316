/*
 * Builds the tree of objects, moves it between scenes and keeps track of what is active.
 * `Assemble` makes an object outside any scene; `Spawn` then gives it a scene, a parent and a pose
 * before its components hear that it is active. A change of activity first marks the whole subtree
 * and then announces it, so callbacks meet settled flags. Destruction goes through the
 * `Scheduler`.
 */
#include "engine/scene/object.h"

#include "engine/core/fault.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

ENGINE_TYPE(Object);

namespace {

void RefuseTemplate(const Object& victim) {
    if (victim.IsTemplate()) throw std::logic_error(Format("the template {} cannot be destroyed", victim.Path()));
}

}  // namespace

void Object::Describe(Type<Object>& type) {
    type.Operation("SetActive", &Object::SetActive);
}

Object::Object(std::string name, std::unique_ptr<Transform> ownTransform)
    : id(Scheduler::Current().NextObjectId()), name(std::move(name)), transform(ownTransform.get()) {
    Attach(std::move(ownTransform));
}

Object::~Object() {
    // The list is emptied before the loop, so that a child's cleanup cannot change what is being
    // walked. Components then go from last to first, which lets the transform at index 0 outlive
    // the others.
    for (Transform* child : std::exchange(transform->children, {})) delete &child->GetObject();
    while (!components.empty()) components.pop_back();
}

Object& Object::Create(std::string name, Transform* parent) {
    return Assemble(std::move(name), std::make_unique<Transform>(), nullptr).Spawn({.parent = parent});
}

Object& Object::CreateRect(std::string name, Transform* parent) {
    return Assemble(std::move(name), std::make_unique<RectTransform>(), nullptr).Spawn({.parent = parent});
}

// A root "Car" in the scene "Race" gives "Race:Car", and its child "Wheel" gives "Race:Car/Wheel".
// Without a scene the prefix is left out.
std::string Object::Path() const {
    if (const Transform* parent = transform->Parent()) return parent->GetObject().Path() + '/' + name;
    return scene ? scene->Name() + ':' + name : name;
}

void Object::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) throw std::out_of_range(Format("there is no layer {}", value));
    if (std::exchange(layer, value) != value) LayerChanged.Raise();
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

bool Object::IsDying() const {
    return doomed || ending || (transform->Parent() && transform->Parent()->GetObject().IsDying());
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    if (const TypeInfo* type = added.GetType()) {
        // `Found` references are searched for after attaching, as the search starts at the
        // component's object, and before `Refresh`, so that they are set by then.
        for (const auto& field : type->fields) {
            if (field->fillIn) field->fillIn(added);
        }
    }
    added.Refresh();
    return added;
}

bool Object::Send(std::string_view operation, const Argument& argument) {
    bool heard = false;
    // The count is taken once, so a component that an operation appends is not reached. `|=` does
    // not short-circuit: the rest still get the call after one has answered.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        heard |= components[i]->Invoke(operation, argument);
    }
    return heard;
}

void Object::KeepAcrossScenes() {
    if (transform->Parent() || IsTemplate()) {
        throw std::logic_error(Format("{} is not a root object, so it cannot be kept across scenes", Path()));
    }
    if (ending) return;
    transform->Unlink();
    Enter(Scenes::Current().Persistent(), nullptr);
}

// Without a parent nothing owns the result yet: the caller has to `Spawn` or delete it.
Object& Object::Assemble(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto* object = new Object(std::move(name), std::move(transform));
    object->transform->Link(parent);
    return *object;
}

// The back pointers are set only now, so a component cannot use its object in its constructor.
// Nothing is refreshed here; that is left to `Add` and `Spawn`.
Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->objectTransform = transform;
    return *components.emplace_back(std::move(component));
}

// The component has to belong to this object. Its watcher entry goes first, so that the transform
// keeps no pointer to something the caller now owns.
std::unique_ptr<Component> Object::Detach(Component& component) {
    std::erase(transform->watchers, &component);
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    auto detached = std::move(*place);
    components.erase(place);
    return detached;
}

void Object::Enter(Scene& target, Transform* parent) {
    MoveToScene(target);
    transform->Link(parent);
}

void Object::Leave() {
    // Noted beforehand, because after `Unlink` the transform no longer leads to its old parent.
    const Ref<Transform> parent = transform->Parent();
    transform->Unlink();
    if (parent) parent->ChildrenChanged.Raise();
}

Object& Object::Spawn(const Placement& placement) {
    Transform* parent = placement.parent;
    if (parent && parent->GetObject().IsTemplate()) {
        // `Spawn` is responsible for the object from the start, so it also deletes it on refusal.
        // `parent` is a local variable and still serves for the message.
        delete this;
        throw std::logic_error(Format("nothing can be added to the template {}", parent->GetObject().Path()));
    }
    Enter(parent ? *parent->GetObject().scene : Scenes::Current().ForNewObjects(), parent);
    // The pose comes before `RefreshActivity`, so components that wake up there find the object in
    // its place.
    if (placement.position) transform->SetPosition(*placement.position);
    if (placement.rotation) transform->SetRotation(*placement.rotation);
    RefreshActivity();
    if (parent) parent->ChildrenChanged.Raise();
    return *this;
}

void Object::MoveToScene(Scene& target) {
    scene = &target;
    for (Transform* child : transform->children) child->GetObject().MoveToScene(target);
}

void Object::RefreshActivity() {
    MarkActivity();
    AnnounceActivity();
}

void Object::MarkActivity() {
    const Transform* parent = transform->Parent();
    // Uses the parent's stored flag, which is why parents are marked before their children. An
    // object that is active itself stays inactive under an inactive parent.
    activeInHierarchy = activeSelf && scene && !ending && (!parent || parent->GetObject().activeInHierarchy);
    for (Transform* child : transform->children) child->GetObject().MarkActivity();
}

void Object::AnnounceActivity() {
    if (announcedActive != activeInHierarchy) {
        // Recorded before the components are told, so that a nested change of activity compares
        // with the new state.
        const bool active = announcedActive = activeInHierarchy;
        for (std::size_t i = 1; i < components.size(); ++i) components[i]->Refresh();
        if (!active) Deactivated.Raise();
    }
    // When a child changes the list, go over it again: those that have been told are not told twice.
    const auto& children = transform->children;
    // Of the children A, B, C, let B remove A when told: index 1 now holds C, not B, so the walk
    // starts over at 0.
    for (std::size_t i = 0; i < children.size();) {
        const Transform* child = children[i];
        child->GetObject().AnnounceActivity();
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

void Object::AnnounceNewParent() {
    // Walked by index, because a callback may add components, which would invalidate iterators.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created) Guard(component, [&] { component.OnParentChanged(); });
    }
    for (int i = 0; i < transform->ChildCount(); ++i) transform->Child(i).GetObject().AnnounceNewParent();
}

void Destroy(Ref<Object> object) {
    if (!object) return;
    RefuseTemplate(*object);
    Scheduler::Current().Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (!component) return;
    // An object uses its transform without a test, in `Path` for example, so it can never be
    // without one.
    if (component.As<Transform>()) throw std::logic_error("a transform goes only with its object");
    Scheduler::Current().Doom(*component);
}

void DestroyNow(Ref<Object> object) {
    if (!object) return;
    RefuseTemplate(*object);
    object->Destroying.Raise();
    // A listener may have destroyed the object in the meantime, which leaves the `Ref` empty.
    if (!object) return;
    Object* roots[] = {object};
    Scheduler::Current().End(roots);
}

}  // namespace engine
