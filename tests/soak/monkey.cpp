/*
 * Plays the game by random commands, sent through the driver like those of a person or a script.
 * Each act picks one habit by weight, lets it send its commands, and then waits a random time.
 * Several habits leave a key, finger or mouse button down, or the network off, for later acts to
 * run into. Stopping therefore releases everything and restores the network and the ads. Habits
 * that find nothing suitable return without sending a command of their own.
 */
#include "soak/monkey.h"

#include "ai/interaction/interaction.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "gameplay/combat/characters/player.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "playtest/lookup.h"
#include "soak/soak_test.h"

namespace test {
namespace {

constexpr int kFingers = 3;
// Stopping releases exactly these keys, so a key pressed anywhere else must be let go there.
constexpr const char* kKeys[] = {"W",     "A",          "S",      "D",   "R", "F", "E",
                                 "Space", "Left Shift", "Escape", "Tab", "1", "2", "3"};
constexpr const char* kMouseButtons[] = {"left", "right"};

/// The centre of one of `buttons`, as the arguments of `touch`.
std::string CentreOf(const Json& button) {
    const auto middle = [&](const char* start, const char* size) {
        return button[start].get<float>() + button[size].get<float>() / 2;
    };
    return engine::Format("{} {}", middle("x", "width"), middle("y", "height"));
}

/// At other times nothing in the game deals a hit.
bool IsFighting() {
    const Player* player = playtest::FindPlayer();
    // The player is checked before it is used, and `UseSomething` relies on a true result to use
    // the player without a check. A time step of 0 means that the game is paused.
    return player && player->HeldWeapon() && player->GetObject().IsActiveInHierarchy() && engine::Time::Delta() > 0;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        // The weights add up to 100, the range of the draw. With a smaller sum some acts would
        // only wait, and with a larger one the last habits would be cut short.
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {32, &Monkey::TapButton},     {10, &Monkey::PressTwoButtons}, {14, &Monkey::MoveFinger},
        {11, &Monkey::PressKey},      {3, &Monkey::MoveMouse},        {5, &Monkey::ChangeAds},
        {3, &Monkey::ChangeNetwork},  {2, &Monkey::LeaveAndReturn},   {2, &Monkey::JumpClock},
        {4, &Monkey::ChangeAutoplay}, {9, &Monkey::UseSomething},     {3, &Monkey::HurtPlayer},
        {2, &Monkey::KillMonsters}};
    // Three waits in ten are 0, so that commands often follow each other without a pause.
    constexpr double kWaits[] = {0, 0, 0, 0.02, 0.05, 0.1, 0.2, 0.4, 1, 3};

    int percent = dice.Range(0, 100);
    for (const auto& [weight, act] : kHabits) {
        // Each weight is taken off until the number falls below 0. A draw of 45 becomes 13, then
        // 3, then -11, which picks the third habit, `MoveFinger`.
        if ((percent -= weight) >= 0) continue;
        (this->*act)();
        break;
    }
    Send("wait {}", AnyOf(kWaits, dice));
}

void Monkey::Stop() {
    // Everything is released whether or not it is down, as no record is kept of what is held.
    for (int finger = 0; finger < kFingers; ++finger) Send("touch {} up 0 0", finger);
    for (const char* key : kKeys) Send("key {} up", key);
    for (const char* button : kMouseButtons) Send("mouse {} up", button);
    Send("network on");
    Send("ads watch");
}

void Monkey::TapButton() {
    const Json buttons = driver.Execute("buttons")["buttons"];
    if (buttons.empty()) return;
    const std::string name = AnyOf(buttons, dice)["name"];
    const auto namesakes = std::ranges::count_if(buttons, [&](const Json& each) { return each["name"] == name; });
    // Buttons can share a name, so an index chooses among them: with three namesakes it is 0, 1 or
    // 2.
    Send("tap {} {}", name, dice.Range(0, static_cast<int>(namesakes)));
}

void Monkey::PressTwoButtons() {
    const Json buttons = driver.Execute("buttons")["buttons"];
    if (buttons.empty()) return;
    // Both places are worked out before the first touch, because pressing may move or remove a
    // button. They can be the same button.
    const std::string places[] = {CentreOf(AnyOf(buttons, dice)), CentreOf(AnyOf(buttons, dice))};
    // Both fingers are down before either is lifted, so the two presses overlap.
    for (int finger : {0, 1}) Send("touch {} down {}", finger, places[finger]);
    for (int finger : {0, 1}) {
        if (dice.Range(0, 2)) Send("wait 0.05");
        Send("touch {} up {}", finger, places[finger]);
    }
}

void Monkey::MoveFinger() {
    constexpr const char* kPhases[] = {"down", "move", "move", "up"};
    const engine::Vec2 screen = engine::Device::Current().ScreenSize();
    const int finger = dice.Range(0, kFingers);
    // The coordinates are drawn in statements of their own: the order in which a call's arguments
    // are evaluated is not fixed, and the same seed must give the same point.
    const float x = dice.Value() * screen.x;
    const float y = dice.Value() * screen.y;
    // The phase ignores what the finger did before, so a move or a lift can come without a touch,
    // and a finger can stay down across acts.
    Send("touch {} {} {} {}", finger, AnyOf(kPhases, dice), x, y);
}

void Monkey::PressKey() {
    const char* key = AnyOf(kKeys, dice);
    Send("key {} down", key);
    // One time in four the key stays down until it is drawn again and released, or the monkey
    // stops.
    if (dice.Range(0, 4)) Send("key {} up", key);
}

void Monkey::MoveMouse() {
    // Drawn ahead of the call so that the order of the two draws is fixed.
    const int right = dice.Range(-900, 900);
    Send("mouse move {} {}", right, dice.Range(-300, 300));
    const char* button = AnyOf(kMouseButtons, dice);
    Send("mouse {} {}", button, dice.Range(0, 2) ? "down" : "up");
}

void Monkey::ChangeAds() {
    constexpr const char* kModes[] = {"manual", "watch", "watch", "skip", "fail", "empty"};
    Send("ads {}", AnyOf(kModes, dice));
}

void Monkey::ChangeNetwork() {
    // Three times in four the network comes on, so that being offline does not last for most of
    // the run.
    Send("network {}", dice.Range(0, 4) ? "on" : "off");
}

void Monkey::LeaveAndReturn() {
    Send("background");
    // The clock moves while the game is in the background, so it returns to find up to 599 seconds
    // gone.
    Send("clock +{}", dice.Range(0, 600));
    Send("foreground");
}

void Monkey::JumpClock() {
    constexpr int kDay = 24 * 60 * 60;
    constexpr int kJumps[] = {60, 1800, kDay, 400 * kDay, -1800, -3 * kDay};
    // The format writes the sign of positive numbers too, giving "clock +60" or "clock -1800".
    // Some jumps go back in time.
    Send("clock {:+}", AnyOf(kJumps, dice));
}

void Monkey::ChangeAutoplay() {
    constexpr const char* kModes[] = {"on", "careless", "off"};
    Send("autoplay {}", AnyOf(kModes, dice));
}

/// Steps up to a ride, a box, a pickup or a barrel, which wandering alone would seldom find.
void Monkey::UseSomething() {
    using namespace engine;
    constexpr const char* kTypes[] = {"Slide",
                                      "Trampoline",
                                      "Train",
                                      "FerrisBox",
                                      "Quorvel.Skitterden.HideBox",
                                      "WeaponPickUp",
                                      "HealthPickup",
                                      "AttachmentPickUp",
                                      "ExplosiveBarrelScript",
                                      "GasTankScript"};
    constexpr float kFarthest = 3;
    // A player who is already interacting is left alone, as being moved would tear the interaction
    // apart.
    if (!IsFighting() || playtest::FindPlayer()->GetInChildren<Corvale::IEffectable>()->IsInteracting()) return;
    const Json things = driver.Execute(Format("find {}", AnyOf(kTypes, dice))).at("objects");
    if (things.empty()) return;

    const Json& position = AnyOf(things, dice)["position"];
    const Vec3 thing(position[0].get<float>(), position[1].get<float>(), position[2].get<float>());
    // Looks for walkable ground near a random point at most 3 units from the thing, and gives up
    // if there is none.
    const auto spot = Tidewrack::NavMeshUtils::Search(thing + Flat(dice.InsideUnitSphere()) * kFarthest);
    if (!spot) return;
    // Turns the player towards the thing. Yaw 0 looks along +z, so a thing straight along +x from
    // the spot gives 90 degrees.
    const float yaw = Degrees(std::atan2(thing.x - spot->x, thing.z - spot->z));
    Send("place {} {} {} {} {}", spot->x, spot->y, spot->z, yaw, dice.Range(0, 40));
    for (const char* command : {"wait 0.3", "key E down", "wait 0.1", "key E up"}) Send("{}", command);
}

void Monkey::HurtPlayer() {
    if (IsFighting()) Send("hit player {}", dice.Range(1, 150));
}

/// Brings the ends of levels, and all that follows them, within the monkey's reach.
void Monkey::KillMonsters() {
    if (!IsFighting()) return;
    for (const Json& monster : playtest::DescribeMonsters()) {
        // Each active monster is hit three times in four, so that some fights go on with the rest.
        if (monster["active"] == true && dice.Range(0, 4)) Send("hit {} 1000", monster["id"].dump());
    }
}

}  // namespace test
