#pragma once

#include "engine/navigation/walk_mesh.h"

class dtPathCorridor;

namespace engine {

/// One agent's place on the mesh, and the polygons that lead from there to its goal.
class Route {
public:
    /// What lies ahead.
    struct Outlook {
        Vec3 corner;                  ///< The point to head for.
        float remaining = 0;          ///< To the goal; infinite when that is several corners away.
        std::optional<Polygon> link;  ///< The link that starts at the corner.
    };

    Route();
    ~Route();

    Vec3 Position() const;
    Vec3 Goal() const;

    /// Starts over at a place, which is then also the goal.
    void Reset(WalkMesh& onMesh, const MeshPoint& place);
    /// Makes the reachable point nearest to `point` the goal.
    void Aim(Vec3 point);
    Outlook Look();
    /// Slides along the mesh towards `point`.
    void MoveTo(Vec3 point);
    /// Moves on to the far end of the link.
    void Leap(Polygon link);

private:
    bool Nudge(const MeshPoint& goal);

    WalkMesh* mesh = nullptr;
    std::unique_ptr<dtPathCorridor> corridor;
    float drift = 0;  ///< How far the goal has been nudged since the last search.
    int looks = 0;
};

}  // namespace engine
