#pragma once

#include "ai/insects/spider.h"

namespace Quorvel::Skitterden {

/// A nest. Once the level has started it lets out a spider now and then, and a brood of them when it is destroyed.
/// List it before its registerer, so that the brood is among the monsters before the nest has left them.
class SpiderCave final : public Tidewrack::Character, public IMonster {
public:
    struct SpiderPrefab {
        static void Describe(engine::Type<SpiderPrefab>& type);

        engine::Ref<Skitterden::Spider> Spider;
        engine::Vec2i MinMax{1, 5};  ///< Its share of the brood, without the upper bound.
    };

    static void Describe(engine::Type<SpiderCave>& type);

    int MaxSpider() const { return maxSpider; }
    void SetMaxSpider(int value) { maxSpider = value; }
    void SpawnSpiders(const SpiderPrefab& spiderPrefab, int count);
    engine::NavMeshAgent* GetNavMeshAgent() const override { return nullptr; }

private:
    void OnCreate() override;
    void OnLevelStarted();
    void OnDie();
    engine::Routine Release();

    int maxSpider = 3;  ///< It lets out another while no more than this many of its own live.
    std::vector<SpiderPrefab> spiderPrefabs;
    engine::Ref<engine::VoidEvent> levelStarted;

    std::vector<engine::Ref<Spider>> spiders;
    engine::RoutineHandle releasing;
};

}  // namespace Quorvel::Skitterden
