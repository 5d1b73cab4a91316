/*
 * Plays through the player's life in a small simulated world: damage and healing, movement, death
 * with its ragdoll and slow motion, boosts, and the sensing of other characters. Tests act through
 * health calls, input controls and named event channels, then run frames until the effect should
 * show. Most expectations depend on how much time has passed, so the lengths of the runs are part
 * of what is checked.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "gameplay/combat/appliers.h"
#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/combat/sensing/aim_assistant.h"
#include "support/player_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Quorvel::Skitterden;

class Characters : public PlayerTest {
protected:
    CharacterHealth& Health() { return player->GetCharacterHealth(); }
    void Raise(const std::string& channel) { Load<AnyChannel>("channels/" + channel).Raise(); }
};

TEST_F(Characters, HitsHealsAndDeathAreEachToldOnce) {
    // The dummy starts with 600 health, as the first entry shows: 30 off leaves 570.
    CharacterHealth& dummy = AddDummy({5, 0, 5});
    std::string told;
    dummy.OnHit.Add(&dummy, [&](CharacterHealth& health, const HitArgument& hit) {
        told += Format("{}>{} ", hit.damage, health.CurrentHealth());
    });
    dummy.OnDie.Add(&dummy, [&] { told += "dead"; });
    dummy.Hit({.damage = 30});
    dummy.Heal(50);
    dummy.SetInvincible(true);
    dummy.Hit({.damage = 999});
    dummy.SetInvincible(false);
    dummy.Hit({.damage = 999});
    dummy.Hit({.damage = 1});
    // A heal is told as negative damage. An invincible character still tells of the hit, at full
    // damage, but keeps its health. The deadly hit stops at 0 and is told before the death, and
    // the hit on the dead tells nothing.
    EXPECT_EQ(told, "30>570 -50>620 999>620 999>0 dead");
}

TEST_F(Characters, WalkAndJumpAreTheSameAtAnyFrameRate) {
    std::vector<Vec3> ends;
    for (const int rate : {30, 240}) {
        frameSeconds = 1.0f / rate;
        player->GetTransform().SetPosition({});
        Input::Current().SetControl("touch/move", {0, 1});
        RunFor(1);
        Hold("jump");
        // Stops in mid-air, where a difference between the frame rates would show in height as
        // well as in distance.
        RunFor(0.3f);
        ends.push_back(player->GetTransform().Position());
        Hold("jump", false);
        Hold("move", false);
        // Lets the player land and stand still, so that the second rate starts from the same state
        // as the first.
        RunFor(2);
    }
    EXPECT_GT(ends[0].y, 1);
    EXPECT_GT(ends[0].z, 5);
    EXPECT_LT(Distance(ends[0], ends[1]), 0.03f);
}

TEST_F(Characters, DeathSlowsTimeForTwoSecondsAndAReviveUndoesIt) {
    BuildScene(R"([{"template": "flow/death-camera", "name": "Death"}, {"template": "flow/game-manager"}])");
    Arm("pistol");
    player->Equip(0);  // It dies with the weapon half put away.
    Health().Hit({.damage = 500, .position = kUp, .direction = kForward, .impulse = 200});
    // Death puts the player under the ragdoll. The reference is taken now because reviving undoes
    // that, and it turns empty once the body is destroyed.
    const Ref<Transform> ragdoll = player->GetTransform().Parent();
    EXPECT_TRUE(Load<CharacterValueList>("lists/soldiers").IsEmpty());
    EXPECT_FLOAT_EQ(Time::EffectiveScale(), 0.1f);

    Raise("pause");
    // The pause outlasts the two seconds of slow motion, so resuming has to give full speed and
    // not return to 0.1.
    RunFor(3);
    EXPECT_EQ(Time::EffectiveScale(), 0);
    Raise("resume");
    EXPECT_EQ(Time::EffectiveScale(), 1);
    // The physics step is checked beside the scale, as it has to be normal again after the slow
    // motion.
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    RunFor(3);
    EXPECT_LT(ragdoll->Find("Torso")->Position().y, 0.5f);
    EXPECT_EQ(Camera::Main(), Named("Death").Get<Camera>());

    Raise("revive");
    Step();
    EXPECT_FALSE(ragdoll);
    EXPECT_EQ(Health().CurrentHealth(), 100);
    EXPECT_EQ(Camera::Main(), player->GetCameraWorld());
    EXPECT_TRUE(player->CanPlayAnimationFire());

    // Dies again and loads a level at once, while the slow motion is still on: it must not leak
    // into the new level.
    Health().Hit({.damage = 500});
    Raise("level-loaded");
    EXPECT_EQ(Time::EffectiveScale(), 1);
}

TEST_F(Characters, RagdollSettlesSinksAndGoes) {
    const Ref<Ragdoll> body = Instantiate(Load<Ragdoll>("characters/ragdoll"), {.position = Vec3(0, 0, 4)});
    body->ActivateRagdoll(nullptr);
    RunFor(2);
    EXPECT_TRUE(body);
    EXPECT_TRUE(RunUntil([&] { return !body; }, 30));
}

TEST_F(Characters, AppliersHoldWhileEnabled) {
    SpeedApplier::ApplySpeed(*player, 1.5f);
    SpeedApplier& freeze = SpeedApplier::ApplySpeed(*player, 0);
    // Disabled from the start, so the 4 must not count: the final speed is 1.5, not 6.
    SpeedApplier::ApplySpeed(*player, 4).SetEnabled(false);
    Health().SetBonusHealth(50);
    HealthApplier::ApplyHealth(*player, 20);
    Step();
    EXPECT_EQ(player->GetMovementBoostMultiplier(), 0);
    // The player's own 100, the bonus of 50 and the applier's 20.
    EXPECT_EQ(Health().Health(), 170);
    // Switching an applier off counts at once, with no frame in between.
    freeze.SetEnabled(false);
    EXPECT_EQ(player->GetMovementBoostMultiplier(), 1.5f);
}

TEST_F(Characters, DetectorSeesOnlyWhatIsInsideAndInSight) {
    // A thin wall at z = 1, between the player and the dummy at z = 2.
    Object& wall = Build(R"({"position": [0, 1, 1], "BoxCollider": {"size": [4, 4, 0.1]}})");
    CharacterDetector& detector = *player->GetCharacterDetector();
    int found = 0;
    detector.FoundCharacter.Add(&detector, [&] { ++found; });
    Transform& dummy = AddDummy({0, 0, 2}).GetTransform();
    Step(12);
    EXPECT_TRUE(detector.Characters().empty());
    wall.SetActive(false);
    // Sight is tested again only every few frames: five are too few to notice that the wall has
    // gone, eleven are enough.
    Step(5);
    EXPECT_TRUE(detector.Characters().empty());
    Step(6);
    EXPECT_EQ(detector.Characters().size(), 1);
    // A character that was inside all along and merely came into sight is listed, but
    // FoundCharacter is not raised for it.
    EXPECT_EQ(found, 0);

    // Leaving and coming back with a clear view does raise it.
    dummy.SetPosition({0, 0, 9});
    Step(2);
    EXPECT_TRUE(detector.Characters().empty());
    dummy.SetPosition({0, 0, 2});
    Step(2);
    EXPECT_EQ(found, 1);
}

TEST_F(Characters, AimAssistantPrefersAnExactHitAndMindsWalls) {
    const auto& assistant =
        Build(
            R"({"position": [0, 1, 0], "AimAssistant": {"targetLayerMask": ["Enemy"], "obstaclesLayerMask": ["Default"]}})")
            .Require<AimAssistant>();
    // Far enough to the side for the straight line along z to miss it, yet near enough to be
    // picked as an approximate target.
    AddDummy({0.55f, 0, 4});
    EXPECT_TRUE(assistant.ApproximateCharacter().HasCharacter);
    EXPECT_FALSE(assistant.ApproximateCharacter().IsExact);
    Build(R"({"position": [0, 1, 2], "BoxCollider": {}})");
    EXPECT_FALSE(assistant.ApproximateCharacter().HasCharacter);
    AddDummy({0, 0, 8});
    // The box is still standing at z = 2, before this dummy at z = 8, and a character straight
    // ahead is expected to count as exact all the same.
    EXPECT_TRUE(assistant.ApproximateCharacter().IsExact);
}

TEST_F(Characters, ScreenFlashesForDamageOnly) {
    const Image& flash =
        *Build(R"({"template": "ui/canvas", "children": [{"template": "hud/hurt"}]})").GetInChildren<Image>();
    // A heal comes as negative damage and must not flash. The second hit shows that the flash can
    // play again after it has faded.
    for (const auto& [damage, alpha] : {std::pair(-5, 0), std::pair(5, 1), std::pair(5, 1)}) {
        Health().Hit({.damage = static_cast<float>(damage)});
        RunFor(0.3f);
        EXPECT_NEAR(flash.Alpha(), alpha, 0.01f);
        RunFor(0.4f);
        EXPECT_EQ(flash.Alpha(), 0);
    }
}

}  // namespace
}  // namespace test
