/*
 * Lets out spiders on two occasions: one at a time from a routine that begins with the level, and
 * a number for each list entry when the nest dies. Both go through SpawnSpiders, which keeps the
 * living ones in a list that the routine checks before it adds another.
 */
#include "ai/insects/spider_cave.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;

// Whole seconds, with the upper bound left out: 5 to 19.
const Vec2i kSecondsToRelease{5, 20};

ENGINE_TYPE(SpiderCave);

void SpiderCave::SpiderPrefab::Describe(Type<SpiderPrefab>& type) {
    type.Required("Spider", &SpiderPrefab::Spider).Count("MinMax", &SpiderPrefab::MinMax);
}

void SpiderCave::Describe(Type<SpiderCave>& type) {
    type.Base<Character>()
        .Field("maxSpider", &SpiderCave::maxSpider)
        .Field("spiderPrefabs", &SpiderCave::spiderPrefabs)
        .Required("levelStarted", &SpiderCave::levelStarted);
}

void SpiderCave::OnCreate() {
    GetCharacterHealth().OnDie.Add(this, &SpiderCave::OnDie);
    levelStarted->Register(this, &SpiderCave::OnLevelStarted);
}

void SpiderCave::OnLevelStarted() {
    // A revive starts the level again.
    if (!releasing.IsRunning()) releasing = Run(Release());
}

void SpiderCave::OnDie() {
    StopRoutines();
    // A later start of the level must not set a dead nest to work again.
    levelStarted->Unregister(this);
    for (const SpiderPrefab& entry : spiderPrefabs) SpawnSpiders(entry, QuorvelExtensions::Random(entry.MinMax));
}

Routine SpiderCave::Release() {
    while (!spiderPrefabs.empty()) {
        co_await Seconds(static_cast<float>(QuorvelExtensions::Random(kSecondsToRelease)));
        // The test includes the maximum itself, so with 3 the routine goes up to 4 living spiders.
        // Above that it skips this turn and waits for a new random time.
        if (std::ssize(spiders) <= maxSpider) SpawnSpiders(QuorvelExtensions::GetRandom(spiderPrefabs), 1);
    }
}

void SpiderCave::SpawnSpiders(const SpiderPrefab& spiderPrefab, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Spider> spider = Instantiate(*spiderPrefab.Spider, {GetTransform().Position(), Quat{}});
        spider->GetObject().SetActive(true);
        spider->GetNavMeshAgent()->SetAvoidancePriority(i);
        spider->GetNavMeshAgent()->SetObstacleAvoidance(ObstacleAvoidance::None);
        spiders.push_back(spider);
        spider->GetCharacterHealth().OnDie.AddOnce(this, [this, spider] { std::erase(spiders, spider); });
    }
}

}  // namespace Quorvel::Skitterden
