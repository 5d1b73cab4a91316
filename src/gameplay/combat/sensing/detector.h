#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

/// A trigger that keeps the `T`s inside it and, of those, the ones in its line of sight. Sight is tested on entry, and
/// after that only when someone asks and some frames have passed.
template <class T>
class Detector : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<Detector>& type) {
        type.Field("blockingLayer", &Detector::blockingLayer)
            .Field("CloseRange", &Detector::closeRange)
            .Found("character", &Detector::character, engine::Where::Parents);
    }

    /// What counts as near, for those who read the detector.
    float CloseRange() const { return closeRange; }
    void SetCloseRange(float value) { closeRange = value; }

    bool IsBlocked(const T& other) const {
        return engine::Physics::Linecast(GetTransform().Position(), SightPoint(other), blockingLayer,
                                         engine::Triggers::Ignore)
            .has_value();
    }

    void Recheck() {
        if (engine::Time::Frame() - lastRaycastFrame <= raycastFrameInterval) return;
        lastRaycastFrame = engine::Time::Frame();
        std::erase_if(inside, [](const Contact& each) {
            return !each.owner || !each.collider || !each.collider->IsActiveAndEnabled();
        });
        inSight.clear();
        for (auto each = inside.begin(); each != inside.end(); ++each) {
            if (FirstContact(each->owner) == each && !IsBlocked(*each->owner)) inSight.push_back(each->owner);
        }
    }

protected:
    /// None of them is destroyed. Copy it before a loop that can kill.
    const std::vector<engine::Ref<T>>& InSight() {
        Recheck();
        std::erase(inSight, nullptr);
        return inSight;
    }

    void Forget(engine::Ref<T> other) {
        std::erase_if(inside, [&](const Contact& each) { return each.owner == other; });
        std::erase(inSight, other);
    }

    int raycastFrameInterval = 10;  ///< Frames that are skipped between two rechecks.

private:
    struct Contact {
        engine::Ref<T> owner;
        engine::Ref<engine::Collider> collider;
    };

    /// Null for a collider that does not count.
    virtual T* OwnerOf(const engine::Collider& collider) const = 0;
    virtual engine::Vec3 SightPoint(const T& other) const = 0;
    /// One has come in, and is in sight.
    virtual void OnFound(T& other) = 0;

    void OnCreate() override {
        // Room for the player, so that a first meeting allocates nothing.
        inside.reserve(2);
        inSight.reserve(1);
        const auto own = GetAll<engine::Collider>();
        const auto trigger = std::ranges::find_if(own, &engine::Collider::IsTrigger);
        if (trigger == own.end()) throw std::logic_error("a detector needs a trigger collider on its object");
        engine::Transform& root = GetTransform().Root();
        for (auto* collider : root.GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
            if (collider != *trigger) (*trigger)->IgnoreCollision(*collider);
        }
    }

    void OnEnable() override {
        inside.clear();
        inSight.clear();
    }

    void OnTriggerEnter(engine::Collider& collider) override {
        const engine::Ref<T> other = OwnerOf(collider);
        if (!other) return;
        const bool isNew = FirstContact(other) == inside.end();
        // One that was switched off inside enters again without having left.
        if (std::ranges::none_of(inside, [&](const Contact& each) { return each.collider == &collider; }))
            inside.push_back({other, collider});
        if (!isNew || IsBlocked(*other)) return;
        inSight.push_back(other);
        OnFound(*other);
    }

    void OnTriggerExit(engine::Collider& collider) override {
        std::erase_if(inside, [&](const Contact& each) { return each.collider == &collider; });
        const engine::Ref<T> other = OwnerOf(collider);
        if (other && FirstContact(other) == inside.end()) Forget(other);
    }

    auto FirstContact(engine::Ref<T> other) {
        return std::ranges::find_if(inside, [&](const Contact& each) { return each.owner == other; });
    }

    engine::LayerMask blockingLayer;
    float closeRange = 8;
    engine::Ref<T> character;  ///< Whose detector it is.
    std::int64_t lastRaycastFrame = 0;
    std::vector<Contact> inside;
    std::vector<engine::Ref<T>> inSight;
};
