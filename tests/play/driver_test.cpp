/*
 * Feeds malformed lines to the play driver of a game launched in level-3 and checks that each is
 * refused with an error instead of ending the run. A table pairs every line with a fragment of the
 * message expected for it.
 */
#include <gmock/gmock.h>

#include "support/play_test.h"

namespace test {
namespace {

using testing::HasSubstr;

class Driver : public PlayTest {
protected:
    Driver() {
        options.game.scene = "level-3";
        Launch();
    }
};

TEST_F(Driver, RefusesWhatItCannotReadAndGoesOn) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"dance", "there is no command \"dance\""},
        {"wait", "something is missing"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "time runs only forwards"},
        {"state please", "\"state\" ran, but \"please\" is more than it takes"},
        {"wait 1 2 3", "\"2 3\" is more than it takes"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        const Json answer = driver->Execute(line);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error));
    }
    // The same driver still answers after the six refusals, and none of them has counted as a
    // fault.
    EXPECT_EQ(Do("state")["faults"], 0);
}

}  // namespace
}  // namespace test
