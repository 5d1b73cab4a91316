/*
 * Applies the generic detector to rigidbodies. It supplies the storage, the way from a collider to
 * its body and the point to test for sight, while the base class does the tracking.
 */
#pragma once

#include "engine/physics/rigidbody.h"
#include "gameplay/combat/sensing/detector.h"

/// Knows which bodies are near and in sight.
class ObjectDetector final : public Detector<engine::Rigidbody> {
public:
    static void Describe(engine::Type<ObjectDetector>& type) {
        type.Base<Detector>().Field("raycastFrameInterval", &ObjectDetector::raycastFrameInterval);
    }

    /// Those inside and in sight.
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() { return InSight(); }
    void Remove(engine::Ref<engine::Rigidbody> other) { Forget(other); }

    engine::Event<engine::Rigidbody&> FoundRigidbody;

private:
    Visitors& InTrigger() override { return rigidbodiesInTriggerCollider; }
    List& Checked() override { return checkedRigidbodies; }
    int FramesBetweenRechecks() const override { return raycastFrameInterval; }
    // Colliders that share a body lead to one visitor, and where this is null the base class
    // ignores the collider.
    engine::Rigidbody* OwnerOf(const engine::Collider& collider) const override { return collider.AttachedRigidbody(); }
    engine::Vec3 SightPoint(const engine::Rigidbody& other) const override { return other.Position(); }
    void OnFound(engine::Rigidbody& other) override { FoundRigidbody.Raise(other); }

    // Recheck returns early while the frames passed are at most this many, so with 10 the next one
    // comes 11 frames on at the earliest.
    int raycastFrameInterval = 10;
    Visitors rigidbodiesInTriggerCollider;
    List checkedRigidbodies;
};
