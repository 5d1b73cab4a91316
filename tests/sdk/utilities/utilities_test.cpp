/*
 * Exercises the general helpers: list and angle functions, component copying, the object pool,
 * singletons, stored records and the joined log line. Most checks aim at the edges, such as an
 * index past the end, an empty list, an object destroyed while queued or a record of the wrong
 * shape. The types declared first exist only to give the singleton and the preferences something
 * to work on.
 */
#include "sdk/utilities/debug_custom.h"
#include "sdk/utilities/prefs_utils.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "sdk/utilities/simple_pool.h"
#include "sdk/utilities/singleton.h"
#include "support/probe.h"
#include "support/world_test.h"

namespace Testing {

class Lonely final : public Singleton<Lonely> {
public:
    // Names the template that the instance is made from. The test must define "lonely" before it
    // first asks for the instance.
    static constexpr SingletonAttribute kSingleton{"lonely"};
};

ENGINE_TYPE(Lonely);

}  // namespace Testing

namespace test {
namespace {

using namespace engine;
using namespace QuorvelExtensions;
using Testing::Lonely;
using Utilities = WorldTest;

struct Score {
    static void Describe(Type<Score>& type) { type.Field("points", &Score::points).Field("names", &Score::names); }

    // The default differs from every value the test stores, so that falling back to it can be
    // seen.
    int points = 1;
    std::vector<std::string> names;
};

TEST_F(Utilities, ListOperationsStayInsideTheirLists) {
    using List = std::vector<int>;
    // Each case is index, count and expected list. The list keeps its length: at index 1 with a
    // count of 2, the 1 and 2 move up, the 3 is overwritten and the 4 stays. Without a count
    // everything behind moves and the last item drops off. A count of 40 stops at the end, and an
    // index of 5 changes nothing.
    const std::tuple<int, std::optional<int>, List> cases[] = {
        {1, 2, {0, 9, 1, 2, 4}}, {1, {}, {0, 9, 1, 2, 3}}, {3, 40, {0, 1, 2, 9, 3}}, {5, {}, {0, 1, 2, 3, 4}}};
    for (const auto& [index, count, expected] : cases) {
        List list{0, 1, 2, 3, 4};
        Insert(list, index, 9, count);
        EXPECT_EQ(list, expected);
    }

    List list{1, 2, 4};
    Shuffle(list);
    int sum = 0;
    // Three items are drawn in four turns. The sum 1 + 2 + 4 = 7 holds only if each is removed
    // once and the draw from the empty list adds 0.
    for (int i = 0; i < 4; ++i) sum += GetRandomAndRemove(list, i % 2);
    EXPECT_EQ(sum, 7);
    EXPECT_FLOAT_EQ(GetAngleFromVector(GetVectorFromAngle(-90)), 270);
}

TEST_F(Utilities, CopiedComponentHasTheListedFields) {
    const auto& probe = Build(R"({"Testing.Probe": {"number": 4}})").Require<Testing::Probe>();
    EXPECT_EQ(CopyComponent(Object::Create("Other"), &probe)->number, 4);
}

TEST_F(Utilities, PoolQueuesOnceAndSkipsTheDestroyed) {
    Define("puff", "{}");
    const Object& puff = Load<Object>("puff");
    const Ref<Object> first = SimplePool::Spawn(puff);
    const Ref<Object> second = SimplePool::Spawn(puff);
    // The first object is put back twice but may be queued only once, or two later spawns would
    // share it.
    for (const auto& object : {first, first, second}) SimplePool::Despawn(object);
    EXPECT_EQ(SimplePool::GetStackCount(&puff), 2);
    // It is destroyed while still queued, so the next spawn has to pass over it and hand out the
    // second.
    DestroyNow(first);
    EXPECT_EQ(&SimplePool::Spawn(puff, kUp, {}), second.Get());
    EXPECT_EQ(second->GetTransform().Position(), kUp);

    // This copy did not come from the pool, so despawning destroys it. The second did, and is only
    // switched off, even after the pool has been cleared.
    const Ref<Object> stranger = Instantiate(puff);
    SimplePool::Despawn(stranger);
    SimplePool::ClearPool();
    SimplePool::Despawn(second);
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(second && !second->IsActiveSelf());
}

TEST_F(Utilities, SingletonComesFromItsTemplateAndOutlivesANewcomer) {
    Define("lonely", R"({"Testing.Lonely": {}})");
    const Ref<Lonely> first = Lonely::Instance();
    EXPECT_EQ(first->GetObject().Name(), "Lonely");
    // A second copy destroys itself within a step, and the first stays the instance.
    const Ref<Lonely> second = Instantiate(Load<Lonely>("lonely"));
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Lonely::Instance(), first.Get());
}

TEST_F(Utilities, RecordsGoThroughThePreferencesAndItemsIntoTheLog) {
    Quorvel::PrefsUtils::Write("score", Score{7, {"a", "b"}});
    EXPECT_EQ(Quorvel::PrefsUtils::Read<Score>("score").names.back(), "b");
    // One field of the wrong kind spoils the whole record: points reads as the default 1, not the
    // stored 3.
    Preferences::Current().SetString("score", R"({"points": 3, "names": 4})");
    EXPECT_EQ(Quorvel::PrefsUtils::Read<Score>("score").points, 1);

    Quorvel::DebugCustom::Log("a", 1, 2.5);
    EXPECT_TRUE(Logged("a__1__2.5"));
}

}  // namespace
}  // namespace test
