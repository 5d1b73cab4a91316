#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/walk_mesh.h"

namespace bench {

/// DetourCrowd by itself on the loaded mesh, with a plain spider's settings, sending each agent from one random point
/// to the next.
class BareCrowd {
public:
    explicit BareCrowd(int count);

    void Step(float seconds);

private:
    engine::MeshPoint RandomPoint() const;
    void SendOn(int agent);

    engine::WalkMesh& mesh;
    dtCrowd crowd;
};

}  // namespace bench
