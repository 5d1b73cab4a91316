#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Quorvel::Skitterden {

/// Deals out spawn points: the active leaves below its parents.
class SpawnPositionManager final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnPositionManager>& type);

    /// None comes twice until all have come.
    engine::Vec3 GetRandom();
    /// Those not dealt yet; all of them again once there are none.
    const std::vector<engine::Vec3>& GetPositions();

private:
    void AddLeaves(const engine::Transform& parent);

    std::vector<engine::Ref<engine::Transform>> parents;
    std::vector<engine::Vec3> positions;
};

}  // namespace Quorvel::Skitterden
