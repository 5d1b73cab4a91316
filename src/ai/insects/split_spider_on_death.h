#pragma once

#include "ai/insects/spider.h"

namespace Quorvel::Skitterden {

/// Bursts into smaller spiders, which run off in a star before they begin to think.
/// List it before the registerer, so that they are among the monsters before their parent has left them.
class SplitSpiderOnDeath final : public engine::Component {
public:
    static void Describe(engine::Type<SplitSpiderOnDeath>& type);

    /// `length` directions on the ground plane, a whole number of degrees apart.
    static std::vector<engine::Vec3> GetCircleDirection(int length, float startAngle);

private:
    void OnCreate() override;
    void OnDie();
    void SendChild(engine::Vec3 direction);

    engine::Ref<CharacterHealth> characterHealth;
    engine::Ref<Spider> smallerSpiderPrefab;
    int spiderSpawnCount = 4;
};

}  // namespace Quorvel::Skitterden
