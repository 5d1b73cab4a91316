/*
 * Keeps the local pose as the source and the world pose as a cache. Setters change local values
 * and call `Invalidate`, which marks everything below as stale; `Recompute` runs when a world
 * value is next read. World setters first convert into the parent's space. Roots are listed by
 * their scene as children are by their parent, so linking and ordering work alike for both.
 */
#include "engine/scene/transform.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/object_path.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// An axis that is scaled to nothing cannot be undone, and gives `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // For example, 6 under a scale of 2 gives 3, but under a scale of 0 gives the fallback.
        value[axis] = std::abs(scale[axis]) > 1e-8f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 value) {
    // `LocalPosition` adds the origin back: with an origin of 10, setting 12 stores 2.
    offset = value - Origin();
    Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    localRotation = glm::normalize(value);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    localScale = value;
    Invalidate();
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // The outermost ancestor is undone first, then each level down to this one. On an axis scaled
    // to nothing the result is 0.
    if (parent) point = parent->InverseTransformPoint(point);
    return Unscale(Inverse(localRotation) * (point - LocalPosition()), localScale, Vec3());
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    Object& self = GetObject();
    if (newParent == parent || self.ending || (newParent && newParent->GetObject().ending)) return;
    // `IsChildOf` is also true for the transform itself, so this refuses both itself and its
    // descendants as a parent.
    if (newParent && newParent->IsChildOf(*this)) {
        throw std::logic_error(Format("{} cannot become a child of itself", self.Path()));
    }
    if (self.IsTemplate() || (newParent && newParent->GetObject().IsTemplate())) {
        throw std::logic_error(Format("{} cannot move into or out of a template", self.Path()));
    }

    // A copy, since relinking makes the cache stale and a later read overwrites it.
    const WorldPose before = World();
    Transform* oldParent = parent;
    // Must come before the scene or the parent changes, because `Siblings` finds the old list
    // through them.
    Unlink();
    if (newParent) self.MoveToScene(*newParent->GetObject().GetScene());
    Link(newParent);
    if (keep == Keep::WorldPose) {
        SetPose(before.matrix[3], before.rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale is 0,
        // the local scale stays as it was.
        SetLocalScale(parent ? Unscale(before.scale, parent->WorldScale(), localScale) : before.scale);
    }

    self.AnnounceNewParent();
    self.RefreshActivity();
    if (oldParent) oldParent->ChildrenChanged.Raise();
    if (newParent) newParent->ChildrenChanged.Raise();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = TakeStep(path);
    for (Transform* child : children) {
        // Only the first child of that name is followed. If the rest of the path fails there, the
        // result is null, even if a later sibling of the same name has it.
        if (child->GetObject().Name() == name) return child->Find(path);
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || GetObject().ending) return;
    // The clamp is what lets `SetAsLastSibling` pass the largest int.
    index = std::clamp<int>(index, 0, siblings->size() - 1);
    if ((*siblings)[index] == this) return;
    std::erase(*siblings, this);
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A.
    siblings->insert(siblings->begin() + index, this);
    if (parent) parent->ChildrenChanged.Raise();
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already, so the walk can stop. Watchers
    // therefore hear of the first change only, until the world pose is read again.
    if (stale) return;
    stale = true;
    for (Component* watcher : watchers) watcher->OnMoved();
    for (Transform* child : children) child->Invalidate();
}

void Transform::Recompute() const {
    world = {Compose(LocalPosition(), localRotation, localScale), localRotation, localScale};
    if (parent) {
        // Reading the parent's pose refreshes it first, so a fresh transform never has a stale
        // ancestor.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * world.rotation, above.scale * world.scale};
    }
    stale = false;
}

std::vector<Transform*>* Transform::Siblings() const {
    if (parent) return &parent->children;
    Scene* scene = GetObject().GetScene();
    return scene ? &scene->roots : nullptr;
}

void Transform::Link(Transform* newParent) {
    parent = newParent;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    // The new parent may be stale, and then all below it must be too.
    Invalidate();
}

void Transform::Unlink() {
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    parent = nullptr;
}

}  // namespace engine
