#pragma once

#include <array>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/walk_mesh.h"

namespace engine {

/// Holds the current mesh, and moves all the enabled agents over it once a frame.
class Crowd final : public Tracked {
public:
    static Crowd& Current() { return Static<Crowd>(); }

    Crowd();

    /// Null while no surface is loaded.
    WalkMesh* Mesh() const { return mesh.get(); }
    /// Seats the agents on the new mesh.
    void SetMesh(std::shared_ptr<WalkMesh> value);

private:
    /// A grid of this many cells a side, which repeats over the ground, finds the agents near each other.
    static constexpr int kGridSide = 64;
    static constexpr int kNobody = -1;

    struct Member {
        Disc disc;
        Component* source;
        int nextInCell = kNobody;
    };

    class Neighbours;

    void Step();
    void Survey(float seconds);
    void Move(NavMeshAgent& agent, const Disc& self, float seconds);
    Neighbours NeighboursOf(const NavMeshAgent& agent, const Disc& self) const;
    static int CellAt(int column, int row);

    std::shared_ptr<WalkMesh> mesh;
    Avoidance avoidance;
    // As they stood when the frame began, so that the order of the agents does not matter.
    std::vector<Member> walkers;
    std::vector<Member> obstacles;
    std::array<int, kGridSide * kGridSide> firstInCell;
};

}  // namespace engine
