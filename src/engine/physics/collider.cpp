#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(BoxCollider);
ENGINE_TYPE(SphereCollider);
ENGINE_TYPE(CapsuleCollider);

namespace {

void ReadSurroundings(Presence& presence) {
    presence.layer = presence.collider.GetObject().Layer();
    presence.body = presence.collider.GetInParents<Rigidbody>();
    presence.simulated = presence.body && presence.body->IsDynamic();
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const {
    return presence ? presence->body.Get() : GetInParents<Rigidbody>();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const TriangleSoup* triangles = Triangles();
    if (!triangles) return engine::ClosestPoint(GetVolume(), point);
    std::optional<Touch> nearest;
    for (const Triangle& triangle : triangles->All()) KeepNearer(nearest, Gap(Volume{.center = point}, triangle));
    return nearest ? nearest->point : point;
}

void Collider::IgnoreCollision(Collider& other) {
    if (&other == this || Ignores(other)) return;
    for (const auto& [own, partner] : {std::pair(this, &other), {&other, this}}) {
        std::erase(own->ignored, nullptr);
        own->ignored.emplace_back(partner);
    }
    if (!isTrigger && !other.isTrigger) Reseat();
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<Collider>& entry) { return entry.Get() == &other; });
}

void Collider::OnCreate() {
    WatchTransform();
    GetObject().LayerChanged.Add(this, &Collider::Reseat);
}

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    const bool isController = dynamic_cast<CharacterController*>(this);
    presence.reset(new Presence{*this, world.NextSerial(), isTrigger, isController});
    ReadSurroundings(*presence);
    world.Add(*presence);
}

void Collider::OnDisable() {
    if (presence) PhysicsWorld::Current().Remove(*presence);
    presence.reset();
}

void Collider::OnMoved() {
    if (presence) PhysicsWorld::Current().Moved(*presence);
}

void Collider::Reseat() {
    if (!presence) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Remove(*presence);
    ReadSurroundings(*presence);
    world.Add(*presence);
}

Volume Collider::Capsule(float radius, float height, Axis axis) const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    const int along = static_cast<int>(axis);
    const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Quat rotation = transform.Rotation();
    if (axis != Axis::Y) rotation *= AngleAxis(90, axis == Axis::X ? kForward : kRight);
    return {transform.TransformPoint(center), rotation, kUp * std::max(height * scale[along] / 2 - girth, 0.0f), girth};
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

Volume BoxCollider::GetVolume() const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(center), transform.Rotation(), glm::abs(size * transform.WorldScale()) / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Volume SphereCollider::GetVolume() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return {.center = GetTransform().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Volume CapsuleCollider::GetVolume() const {
    return Capsule(radius, height, axis);
}

}  // namespace engine
