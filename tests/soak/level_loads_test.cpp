#include <malloc.h>

#include "gameplay/flow/level_loader.h"
#include "soak/soak_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {
namespace {

using namespace engine;

double HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
#endif
}

/// The parameter is how many times to go through the six levels.
class LevelLoads : public SoakTest {
protected:
    struct Census {
        int objects;
        int subscriptions;
        double kilobytes;
    };

    /// Leaves each level in mid-fight, and counts in the lobby of the last.
    Census GoThroughTheLevels() {
        for (int level = 1; level <= 6; ++level) {
            Tap("btnPlay");
            Do("wait 5");
            Random::Seed(level);  // Spiders and pickups are dealt at random.
            Tidewrack::LevelLoader::Instance()->LoadLevel(level);
            Do("wait 3");
            Do("events");
        }
        return {World::Current().ObjectCount(), EventBase::HandlerCount(), HeapKilobytes()};
    }
};

TEST_P(LevelLoads, LeaveNothingBehind) {
    constexpr double kSlackKilobytes = 300;  // Lists that are kept for reuse grow to fit the busiest frame so far.
    StoreProgress(6, 0);
    Launch();
    for (const char* command : {"enter", "ads watch", "autoplay on"}) Do("{}", command);
    GoThroughTheLevels();
    const Census warm = GoThroughTheLevels();

    Census last{};
    for (int round = 0; round < GetParam(); ++round) last = GoThroughTheLevels();
    EXPECT_EQ(last.objects, warm.objects);
    EXPECT_EQ(last.subscriptions, warm.subscriptions);
    EXPECT_LE(last.kilobytes, warm.kilobytes + kSlackKilobytes);
}
INSTANTIATE_TEST_SUITE_P(Short, LevelLoads, testing::Values(1));
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, LevelLoads, testing::Values(34));

}  // namespace
}  // namespace test
