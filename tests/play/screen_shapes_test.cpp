/*
 * Takes the lobby, the wheel and the HUD through five screen shapes and checks the buttons that
 * the driver reports. Their number must stay what it was before the first change.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "support/play_test.h"

namespace test {
namespace {

using namespace engine;

class ScreenShapes : public PlayTest {
protected:
    /// On every shape of screen, a finger finds the same buttons, large enough and clear of each other.
    void ExpectRoomForTheButtons() {
        Do("wait 1.5");
        const std::size_t count = Do("buttons")["buttons"].size();
        for (const Vec2i& units : {Vec2i(1440, 1080), {1080, 1080}, {1080, 1440}, {1080, 1920}, {2400, 1080}}) {
            SCOPED_TRACE(Format("{}x{}", units.x, units.y));
            Device::Current().SetScreenSize(units);
            Do("wait 0.5");
            const Json buttons = Do("buttons")["buttons"];
            EXPECT_EQ(buttons.size(), count);
            for (auto one = buttons.begin(); one != buttons.end(); ++one) {
                // The background is skipped only as the first of a pair, so it has to come in the
                // list before the buttons that lie on it.
                if (one->at("name") == "background") continue;
                EXPECT_GE(std::min(one->at("width"), one->at("height")), 110) << *one;
                for (auto other = one + 1; other != buttons.end(); ++other) {
                    // Two spans meet when each starts before the other ends. With starts at 0 and
                    // 100 and a length of 110, 100 < 110 makes them meet, while at 110 they only
                    // touch, which is allowed. Buttons overlap when they meet on both axes.
                    const auto meet = [&](const char* start, const char* length) {
                        const float ahead = other->at(start).get<float>() - one->at(start).get<float>();
                        return ahead < one->at(length).get<float>() && -ahead < other->at(length).get<float>();
                    };
                    EXPECT_FALSE(meet("x", "width") && meet("y", "height")) << *one << *other;
                }
            }
        }
    }
};

TEST_F(ScreenShapes, TheLobbyTheWheelAndTheHudHoldFromATallPhoneToAWideOne) {
    options.game.scene = "level-2";
    Launch();
    Do("enter");
    ExpectRoomForTheButtons();
    Tap("btnWheel");
    ExpectRoomForTheButtons();
    Tap("btnClose");
    Tap("btnPlay");
    ExpectRoomForTheButtons();
}

}  // namespace
}  // namespace test
