/*
 * Drives raw keys, mouse and touch controls and checks which phases and values reach the actions
 * of a PlayerInput. The fixture listens to four actions: phases keeps the whole history of each by
 * name, values just the latest value. Input set on the Input object is seen by the handlers once
 * frames have run, so the tests step the world between a change and its check. Tests that need a
 * play area, a touch button or a menu call BuildHud first.
 */
#include <gmock/gmock.h>

#include "engine/input/player_input.h"
#include "support/widget_test.h"

namespace engine {
namespace {

using enum InputPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public test::WidgetTest {
protected:
    InputTest() {
        player = Build(R"({"name": "Player", "PlayerInput": {"actions": "input"}})").Get<PlayerInput>();
        for (const char* name : {"Move", "Look", "Jump", "Fire"}) {
            player->Action(name).Add(player, [this, name](const InputContext& context) {
                phases[name].push_back(context.phase);
                values[name] = context.value;
            });
        }
    }

    // Held actions are cancelled when the player goes, so it goes before the records do.
    ~InputTest() override { DestroyNow(player->GetObject()); }

    void BuildHud() {
        BuildCanvas(R"([
            {"name": "Pad", "rect": "fill", "Button": {}, "PlayArea": {}},
            {"name": "Trigger", "rect": {"size": [200, 200]}, "OnScreenButton": {"controlPath": "touch/fire"}},
            {"name": "Menu", "active": false, "rect": "fill", "Image": {"blocks": true}}
        ])");
        Step(2);
    }

    Input& input = Input::Current();
    PlayerInput* player;
    std::map<std::string, std::vector<InputPhase>> phases;
    std::map<std::string, Vec2> values;
};

TEST_F(InputTest, APressShorterThanAFrameGoesThroughEachPhaseOnce) {
    input.SetKey("Space", true);
    input.SetKey("Space", true);  // The keyboard's own repeat.
    input.SetKey("Space", false);
    Step(3);
    EXPECT_THAT(phases["Jump"], ElementsAre(Started, Performed, Canceled));
}

TEST_F(InputTest, TheStrongestBindingWins) {
    input.SetControl("touch/move", {0.3f, 0});
    Key("W", true);
    EXPECT_EQ(values["Move"], Vec2(0, 1));
    Key("D", true);
    EXPECT_NEAR(Length(values["Move"]), 1, 1e-5);
    input.SetKey("W", false);
    Key("D", false);
    // The touch control was held at 0.3 all along, outweighed by the keys at length 1. When both
    // keys are up the action falls back to it instead of being cancelled.
    EXPECT_EQ(values["Move"], Vec2(0.3f, 0));
    EXPECT_THAT(phases["Move"], testing::Not(testing::Contains(Canceled)));
}

TEST_F(InputTest, DisablingCancelsAndEnablingPicksUpAHeldKey) {
    Key("W", true);
    player->SetEnabled(false);
    Step();
    EXPECT_EQ(values["Move"], Vec2());
    player->SetEnabled(true);
    Step();
    EXPECT_EQ(values["Move"], Vec2(0, 1));
}

TEST_F(InputTest, TheMouseLooksAndFiresOnlyWhileItIsCaptured) {
    BuildHud();
    ASSERT_TRUE(input.IsMouseCaptured());
    input.MouseMove({}, {30, 0});
    input.MouseMove({}, {20, 0});
    input.SetMouseButton(MouseButton::Left, true);
    Step();
    // The two moves fall in one frame and add up: 30 + 20 = 50 units give 0.1, or 0.002 a unit.
    // With no further move the next frame reads zero.
    EXPECT_FLOAT_EQ(values["Look"].x, 0.1f);
    Step();
    EXPECT_EQ(values["Look"], Vec2());

    Key("Tab", true);
    EXPECT_FALSE(input.IsMouseCaptured());
    // The left button is still down here; the cancel comes from losing the mouse capture.
    EXPECT_THAT(phases["Fire"], ElementsAre(Started, Performed, Canceled));
    input.MouseMove({}, {30, 0});
    Step();
    EXPECT_EQ(values["Look"], Vec2());
}

TEST_F(InputTest, AMenuOverThePlayAreaFreesTheMouseAndMutesTheKeys) {
    BuildHud();
    Named("Menu").SetActive(true);
    Step(2);
    Key("Space", true);
    EXPECT_FALSE(input.IsMouseCaptured());
    EXPECT_THAT(phases["Jump"], IsEmpty());
}

TEST_F(InputTest, SuspendingTheWorldLetsGoOfFingersAndKeys) {
    BuildHud();
    Down(0, PointOf("Trigger"));
    Key("W", true);
    world->SetSuspended(true);
    Step();
    world->SetSuspended(false);
    Step(3);
    // Neither the finger nor W is released by the test, so the cancel and the zero come from the
    // suspension. Unlike after disabling and enabling the player, a key held before is not picked
    // up again.
    EXPECT_THAT(phases["Fire"], ElementsAre(Started, Performed, Canceled));
    EXPECT_EQ(values["Move"], Vec2());
}

}  // namespace
}  // namespace engine
