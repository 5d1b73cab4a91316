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
            .Count("expectedVisitors", &Detector::expectedVisitors)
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
        if (engine::Time::Frame() - lastRaycastFrame <= FramesBetweenRechecks()) return;
        lastRaycastFrame = engine::Time::Frame();
        Checked().clear();
        for (auto& [other, colliders] : InTrigger()) {
            std::erase_if(colliders, [](const engine::Collider* each) { return !each || !each->IsActiveAndEnabled(); });
            if (!other || colliders.empty()) {
                tempListCharacters.push_back(other);
            } else if (!IsBlocked(*other)) {
                Checked().push_back(other);
            }
        }
        for (const auto& gone : tempListCharacters) Forget(gone);
        tempListCharacters.clear();
    }

protected:
    using List = std::vector<engine::Ref<T>>;
    using ColliderSet = std::vector<engine::Ref<engine::Collider>>;
    struct Visitor {
        engine::Ref<T> other;
        ColliderSet colliders;  ///< Those of its own that are inside.
    };
    /// In the order of their coming.
    using Visitors = std::vector<Visitor>;

    /// None of them is destroyed. Copy it before a loop that can kill.
    const List& InSight() {
        Recheck();
        std::erase(Checked(), nullptr);
        return Checked();
    }

    void Forget(engine::Ref<T> other) {
        const auto visitor = Find(other);
        if (visitor == InTrigger().end()) return;
        visitor->colliders.clear();
        collidersPool.push_back(std::move(visitor->colliders));
        InTrigger().erase(visitor);
        std::erase(Checked(), other);
    }

private:
    virtual Visitors& InTrigger() = 0;
    /// Those of them that were in sight when last looked for.
    virtual List& Checked() = 0;
    virtual int FramesBetweenRechecks() const = 0;
    /// Null for a collider that does not count.
    virtual T* OwnerOf(const engine::Collider& collider) const = 0;
    virtual engine::Vec3 SightPoint(const T& other) const = 0;
    /// One has come in, and is in sight.
    virtual void OnFound(T& other) = 0;

    void OnCreate() override {
        MakeRoom();
        const auto own = GetAll<engine::Collider>();
        const auto trigger = std::ranges::find_if(own, &engine::Collider::IsTrigger);
        if (trigger == own.end()) throw std::logic_error("a detector needs a trigger collider on its object");
        engine::Transform& root = GetTransform().Root();
        for (auto* collider : root.GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
            if (collider != *trigger) (*trigger)->IgnoreCollision(*collider);
        }
    }

    void OnEnable() override {
        while (!InTrigger().empty()) Forget(InTrigger().back().other);
    }

    void OnTriggerEnter(engine::Collider& collider) override {
        const engine::Ref<T> other = OwnerOf(collider);
        if (!other) return;
        if (const auto visitor = Find(other); visitor != InTrigger().end()) {
            // One that was switched off inside enters again without having left.
            std::erase(visitor->colliders, &collider);
            visitor->colliders.push_back(collider);
            return;
        }
        InTrigger().push_back({other, TakeColliderSet()});
        InTrigger().back().colliders.push_back(collider);
        if (IsBlocked(*other)) return;
        Checked().push_back(other);
        OnFound(*other);
    }

    void OnTriggerExit(engine::Collider& collider) override {
        const auto visitor = Find(OwnerOf(collider));
        if (visitor == InTrigger().end()) return;
        std::erase(visitor->colliders, &collider);
        if (visitor->colliders.empty()) Forget(visitor->other);
    }

    /// So that meetings allocate nothing.
    void MakeRoom() {
        constexpr int kCollidersEach = 2;
        InTrigger().reserve(expectedVisitors);
        Checked().reserve(expectedVisitors);
        tempListCharacters.reserve(expectedVisitors);
        collidersPool.resize(expectedVisitors);
        for (ColliderSet& set : collidersPool) set.reserve(kCollidersEach);
    }

    ColliderSet TakeColliderSet() {
        if (collidersPool.empty()) return {};
        ColliderSet set = std::move(collidersPool.back());
        collidersPool.pop_back();
        return set;
    }

    typename Visitors::iterator Find(engine::Ref<T> other) {
        return std::ranges::find_if(InTrigger(), [&](const Visitor& each) { return each.other == other; });
    }

    engine::LayerMask blockingLayer;
    float closeRange = 8;
    int expectedVisitors = 1;  ///< At a time. It has room for that many from the start, and grows for more.
    engine::Ref<T> character;  ///< Whose detector it is.
    std::int64_t lastRaycastFrame = 0;
    std::vector<ColliderSet> collidersPool;  ///< Empty sets that have kept their room.
    List tempListCharacters;                 ///< Whom a recheck has found gone.
};
