/*
 * Copies objects and components through their registered types. `CopyShape` first makes every part
 * of the tree and notes which copy belongs to which original; the listed fields follow with that
 * map at hand, and only then does `Spawn` put the copy into a scene. `CopyFields` does the field
 * step alone, for two components that already exist.
 */
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace engine {

namespace {

const TypeInfo& TypeOf(const Component& component) {
    const TypeInfo* type = component.GetType();
    if (!type || !type->create) throw std::logic_error(Format("{} has no ENGINE_TYPE to copy it by", component.Path()));
    return *type;
}

void CopyListedFields(const Entity& from, Entity& to, const CopyMap& map) {
    if (from.GetType()) from.GetType()->Copy(&from, &to, map);
}

}  // namespace

/// Makes one deep copy: first every part, then the fields, when each reference's counterpart is known.
class Cloner {
public:
    Object& Clone(const Object& original, const Placement& placement) {
        CopyShape(original, nullptr);
        for (const auto& [from, to] : pairs) CopyListedFields(*from, *to, map);
        // Ownership is given up before the call, because `Spawn` deletes the object itself when it
        // refuses the parent. Until here `root` deletes the unfinished tree if something throws.
        return root.release()->Spawn(placement);
    }

    Component& Counterpart(const Component& original) const { return static_cast<Component&>(*map.Find(&original)); }

private:
    void CopyShape(const Object& original, Transform* parent) {
        Object& copy = Object::Assemble(original.name, CopyPose(*original.transform), parent);
        // Only the top object needs an owner, since the destructor of an object deletes its
        // children.
        if (!parent) root.reset(&copy);
        copy.tag = original.tag;
        copy.templatePath = original.templatePath;
        copy.layer = original.layer;
        copy.activeSelf = original.activeSelf;
        map.Add(original, copy);

        Pair(*original.transform, *copy.transform);
        // The first component is the transform, which `Assemble` has already put in place.
        for (const auto& component : original.Components().subspan(1)) {
            Pair(*component, copy.Attach(MakeAlike(*component)));
        }
        for (const Transform* child : original.transform->Children()) CopyShape(child->GetObject(), copy.transform);
    }

    // Keeps the class of a registered transform; one without a registered type becomes a plain
    // `Transform`.
    static std::unique_ptr<Transform> CopyPose(const Transform& original) {
        const TypeInfo* type = original.GetType();
        std::unique_ptr<Transform> copy(type ? static_cast<Transform*>(type->create()) : new Transform());
        copy->offset = original.offset;
        copy->localRotation = original.localRotation;
        copy->localScale = original.localScale;
        return copy;
    }

    void Pair(const Component& original, Component& copy) {
        map.Add(original, copy);
        pairs.emplace_back(&original, &copy);
    }

    std::unique_ptr<Object> root;
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
};

Object& Instantiate(const Object& original, const Placement& placement) {
    return Cloner().Clone(original, placement);
}

// Copies the whole object with its children, not just the component, and returns the component
// that corresponds to `original`.
Component& Instantiate(const Component& original, const Placement& placement) {
    Cloner cloner;
    cloner.Clone(original.GetObject(), placement);
    return cloner.Counterpart(original);
}

std::unique_ptr<Component> MakeAlike(const Component& model) {
    return std::unique_ptr<Component>(static_cast<Component*>(TypeOf(model).create()));
}

void CopyFields(const Component& from, Component& to) {
    // Types are compared by address, so a component of a derived class does not pass for its base.
    if (&TypeOf(from) != &TypeOf(to)) throw std::logic_error("fields are copied only between components of one type");
    const bool wasEnabled = to.IsEnabled();
    CopyListedFields(from, to, {});
    if (to.IsEnabled() != wasEnabled) to.SetEnabled(!wasEnabled);
}

}  // namespace engine
