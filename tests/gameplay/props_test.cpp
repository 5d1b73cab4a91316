/*
 * Exercises props that react to hits or touch: explosives, a breakable vase, a springing hand and
 * a squishy jelly. The explosive and vase tests stage one prop between a loose block and a
 * kinematic victim, hit it through the target interface, let time run, then read the victim's
 * health, the block's distance or the particles left behind. The other two build small scenes of
 * their own and restart the world for each case.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/combat/characters/character_health.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Props : public test::WorldTest {
protected:
    /// The prop stands at the origin. The victim has two colliders, and the block is loose.
    void Stage(std::string_view prop) {
        // Braces meant for the scene text are doubled because Format reads single ones as
        // placeholders; the lone pair takes the prop's template.
        BuildScene(Format(R"([
            {{"name": "Floor", "BoxCollider": {{"center": [0, -0.5, 0], "size": [60, 1, 60]}}}},
            {{"name": "Prop", "template": "{}", "position": [0, 0.55, 0]}},
            {{"name": "Block", "template": "props/loose/block", "position": [-1.5, 0.225, 0]}},
            {{"name": "Victim", "layer": "Enemy", "position": [2, 0.5, 0], "Rigidbody": {{"isKinematic": true}},
              "CharacterHealth": {{"health": 500, "bloodFx": "fx/splat", "bloodFinalFx": "fx/splat"}},
              "SphereCollider": {{}}, "children": [{{"SphereCollider": {{}}}}]}}])",
                          prop));
        Step(2);
    }
    void Shoot(float damage = 1) { Named<ITarget>("Prop").Hit({.damage = damage}); }
    float VictimsHealth() { return Named<CharacterHealth>("Victim").CurrentHealth(); }
    // The block starts about 1.5 from the origin, so a distance above 3 means that it was thrown.
    float BlocksDistance() { return Length(Named("Block").GetTransform().Position()); }
};

TEST_F(Props, ABarrelShotThriceHurtsEachTargetOnceAndThrowsLooseThings) {
    Stage("props/explosives/barrel");
    // A reference rather than a plain pointer, because it turns false once the object is
    // destroyed.
    const Ref<Object> barrel = Named("Prop");
    for (int shot = 0; shot < 3; ++shot) Shoot();
    // The shots do no harm at once; the blast comes later.
    EXPECT_EQ(VictimsHealth(), 500);
    RunFor(1.5f);
    EXPECT_FALSE(barrel);
    // One blast takes 60. Counting both of the victim's colliders, or a blast for each shot, would
    // leave 380 or less.
    EXPECT_EQ(VictimsHealth(), 440);
    EXPECT_GT(BlocksDistance(), 3);
}

TEST_F(Props, AGasTankBurnsThenThrowsLooseThingsButHurtsNobodyAndLightsNoBarrel) {
    Stage("props/explosives/gas-tank");
    const Ref<Object> tank = Named("Prop");
    // Stands two units from the tank, near enough to show whether the tank's blast sets it off.
    const Ref<Object> barrel = Instantiate(Load<Object>("props/explosives/barrel"), {Vec3(0, 0.55f, 2)});
    Shoot();
    RunFor(1.8f);
    // The valve still burns at 1.8 seconds; by 3.3 the tank is gone.
    EXPECT_TRUE(Named<ParticleSystem>("Valve").IsEmitting());
    RunFor(1.5f);
    EXPECT_FALSE(tank);
    EXPECT_TRUE(barrel);
    EXPECT_EQ(VictimsHealth(), 500);
    EXPECT_GT(BlocksDistance(), 3);
}

TEST_F(Props, ABreakableBreaksOnceWhenItsHealthRunsOut) {
    Stage("props/breakables/vase");
    // 39 leaves it whole and one more brings the total to 40, where it breaks.
    Shoot(39);
    EXPECT_FALSE(Named("Prop").IsDying());
    Shoot(1);
    EXPECT_TRUE(Named("Prop").IsDying());
    // A hit on a prop that is already dying must not scatter a second set of shards.
    Shoot(1);
    const auto isShards = [](const ParticleSystem* system) { return system->GetObject().Name() == "Shards"; };
    EXPECT_EQ(std::ranges::count_if(FindAll<ParticleSystem>(), isShards), 1);
}

TEST_F(Props, TheHandSpringsUpOnlyForTheRightTag) {
    for (const bool tagged : {false, true}) {
        Restart();
        Build(R"({"template": "props/jokes/hand"})");
        Build(R"({"name": "Walker", "layer": "Shooter", "SphereCollider": {}, "Rigidbody": {"isKinematic": true}})")
            .SetTag(tagged ? "Player" : "Other");
        RunFor(0.5f);
        // The glove rests at -1.4 and comes up to 0. Layer and collider are the same in both
        // cases, so the tag alone makes the difference.
        EXPECT_FLOAT_EQ(Named("Glove").GetTransform().Position().y, tagged ? 0 : -1.4f);
    }
}

TEST_F(Props, ASquishHoldsUnderATouchOnlyIfItIsToStay) {
    for (const bool stays : {true, false}) {
        Restart();
        const Object& jelly = Build(Format(R"({{"MeshRenderer": {{}}, "Collider2D": {{"isTrigger": true}},
                                               "InteractiveSquish": {{"staySquished": {}}}}})",
                                           stays));
        // Reads the material afresh on each call, since the value changes as time runs.
        const auto squish = [&] { return jelly.Require<MeshRenderer>().GetMaterial().GetFloat(Material::kSquish); };
        Object& finger = Build(R"({"Collider2D": {}})");
        RunFor(0.1f);
        EXPECT_GT(squish(), 0);
        RunFor(1);
        // After a second of unbroken touch the value is either held at 1 or already back at 0.
        EXPECT_EQ(squish(), stays ? 1 : 0);
        // Deactivating the finger ends the touch, which must release even a squish that was held.
        finger.SetActive(false);
        RunFor(1);
        EXPECT_EQ(squish(), 0);
    }
}

}  // namespace
