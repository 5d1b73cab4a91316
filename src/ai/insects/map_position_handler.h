#pragma once

#include "ai/interaction/effector.h"
#include "engine/scene/channel.h"

namespace Corvale::Hushnook {

/// A scene's wander zones.
class MapPositionHandler final : public engine::Component {
public:
    /// The nearest point of some boxes. Without any box it is infinitely far.
    struct Closest {
        engine::Vec3 position{0};
        float sqrDistance = engine::kInfinity;
        engine::BoxCollider* closestBoxCollider = nullptr;
    };

    /// One zone: its area, and the household objects that stand in it.
    struct Group {
        static void Describe(engine::Type<Group>& type);

        engine::Vec3 GetRandomPosition() const;
        Closest FindClosestPosition(engine::Vec3 position) const;
        /// Null for a zone without any.
        IInteractable* GetRandomInteractable() const;

        std::vector<engine::Ref<engine::BoxCollider>> BoxColliders;
        std::vector<engine::Ref<Effector>> Effectors;
    };

    static void Describe(engine::Type<MapPositionHandler>& type);

    /// The zero point for no box.
    static engine::Vec3 RandomPositionInCollider(const engine::BoxCollider* boxCollider);

    engine::Vec3 RandomPositionOnNavmesh() const;
    engine::Vec3 RandomPositionInGroups() const;
    /// Leaves `*result` alone when there is no mesh near.
    bool ClosestOnNavMesh(engine::Vec3 samplePosition, engine::Vec3* result) const;
    /// Null, and infinitely far, without any box.
    const Group* FindClosestGroupFrom(engine::Vec3 position, float* sqrDistance = nullptr) const;
    /// With the position snapped onto the mesh; without any box it is infinite.
    Closest FindClosestPositionInMap(engine::Vec3 position) const;
    Closest FindClosestPositionInMap(const engine::Transform& transform) const {
        return FindClosestPositionInMap(transform.Position());
    }

private:
    std::vector<Group> groups;
    float errorRange = 2;  ///< Metres by which its search for the mesh widens.
};

}  // namespace Corvale::Hushnook

class MapPositionHandlerEvent final : public engine::Channel<engine::Ref<Corvale::Hushnook::MapPositionHandler>> {};
