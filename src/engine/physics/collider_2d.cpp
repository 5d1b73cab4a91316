#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/physics/notify.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Collider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("center", &Collider2D::center)
        .Field("size", &Collider2D::size)
        .Field("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::FixedUpdate() {
    std::swap(inside, wereInside);
    inside.clear();
    for (Collider2D* other : All()) {
        if (Notices(*other)) inside.emplace_back(other);
    }
    for (const Ref<Collider2D>& other : inside) {
        const bool stays = std::find(wereInside.begin(), wereInside.end(), other) != wereInside.end();
        const auto notice = stays ? &TriggerListener2D::OnTriggerStay2D : &TriggerListener2D::OnTriggerEnter2D;
        Notify<TriggerListener2D>(GetObject(), [&](TriggerListener2D& listener) {
            if (other) (listener.*notice)(*other);
        });
    }
}

void Collider2D::OnEnable() {
    inside.clear();
    Join();
}

Bounds Collider2D::GetBounds() const {
    const Vec2 middle = GetTransform().TransformPoint(Vec3(center, 0));
    return Bounds::Around(Vec3(middle, 0), Vec3(glm::abs(size * Vec2(GetTransform().WorldScale())), 0));
}

bool Collider2D::Notices(const Collider2D& other) const {
    return &other.GetObject() != &GetObject() && (isTrigger || other.isTrigger) &&
           GetBounds().Intersects(other.GetBounds());
}

}  // namespace engine
