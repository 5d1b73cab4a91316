/*
 * Checks physics queries, rigid bodies, joints and triggers in small scenes built from JSON on a
 * common floor whose top is at y = 0. Tests move objects through Put or PutAndStep and read them
 * back by name with At. A Witness added to an object records each notice it gets as a short text,
 * and Take hands over the records and clears them, so each check sees just what came since the
 * last one. TriggerTest adds a kinematic body with a sensor on a child, a player and a shelf.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/listeners.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is told.
class Witness final : public Component, public TriggerListener, public CollisionListener, public TriggerListener2D {
public:
    std::vector<std::string> Take() { return std::exchange(notices, {}); }

private:
    void Note(const char* what, const Component& other) { notices.push_back(what + other.GetObject().Name()); }

    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit ", *collision.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter ", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay ", other); }

    std::vector<std::string> notices;
};

class PhysicsTest : public test::WorldTest {
protected:
    PhysicsTest() {
        frameSeconds = 0.0201f;  // One fixed step in each.
        Build(R"({"name": "Floor", "position": [0, -0.1, 0], "BoxCollider": {"size": [40, 0.2, 40]}})");
    }

    Vec3 At(std::string_view name) { return Named(name).GetTransform().Position(); }
    void Put(std::string_view name, Vec3 position) { Named(name).GetTransform().SetPosition(position); }
    void PutAndStep(std::string_view name, Vec3 position) {
        Put(name, position);
        Step(2);
    }
};

TEST_F(PhysicsTest, ARayFindsEachShapeWhereItsTransformIsNow) {
    Define("brick", R"({"shapes": [{"box": [1, 1, 1]}]})");
    // The depth is how far the near surface lies from the target's position towards the ray's
    // origin, at scale 2. The long box gives 1.5 * 2 = 3. The sphere, moved back by 1, gives 0.5 *
    // 2 - 1 * 2 = -1.
    const std::pair<const char*, float> depths[] = {
        {R"("BoxCollider": {"size": [1, 1, 3]})", 3},
        {R"("BoxCollider": {"size": [1, 1, 3]}, "rotation": [0, 90, 0])", 1},
        {R"("SphereCollider": {"center": [0, 0, 1]})", -1},
        {R"("CapsuleCollider": {"height": 3})", 1},
        {R"("CapsuleCollider": {"height": 3, "axis": "Z"})", 3},
        {R"("MeshCollider": {"model": "brick"})", 1},
    };
    for (const auto& [shape, depth] : depths) {
        SCOPED_TRACE(shape);
        Object& target = Build(std::string(R"({"name": "Target", "scale": 2, "position": [9, 5, 0], )") + shape + "}");
        const Ray ray{{0, 5, 0}, kForward};
        EXPECT_FALSE(Physics::Raycast(ray));

        target.GetTransform().SetPosition({0, 5, 10});
        // No frame runs between the move and this ray, so queries must take up changed transforms
        // by themselves. The target was first built off the ray's path, at x = 9.
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10 - depth, 1e-3);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3);
        EXPECT_NEAR(hit->collider->ClosestPoint(ray.origin).z, 10 - depth, 1e-3);
        // This reach ends 0.1 short of the surface, and the next ray starts 0.1 beyond it, inside
        // the shape, where the shape is not hit.
        EXPECT_FALSE(Physics::Raycast(ray, 9.9f - depth));
        EXPECT_FALSE(Physics::Raycast({hit->point + kForward * 0.1f, kForward})) << "from inside";
        DestroyNow(target);
    }
}

TEST_F(PhysicsTest, QueriesChooseByLayerAndTriggerAndListTheNearestFirst) {
    BuildScene(R"([
        {"name": "Far", "position": [0, 5, 8], "layer": "Enemy", "Rigidbody": {"isKinematic": true},
         "children": [{"name": "Leg", "SphereCollider": {}}]},
        {"name": "Zone", "position": [0, 5, 2], "layer": "Unqueried", "BoxCollider": {}},
        {"name": "Aside", "position": [0.9, 5, 6], "rotation": [0, 45, 0], "BoxCollider": {}},
        {"name": "Trigger", "position": [0, 5, 4], "BoxCollider": {"isTrigger": true}}])");
    const Ray ray{{0, 5, 0}, kForward};
    const auto nameOf = [](const std::optional<RaycastHit>& hit) {
        // A hit's transform is that of the body: the collider struck is on Leg, but the expected
        // name is that of its parent Far, which has the Rigidbody.
        return hit ? hit->GetTransform().GetObject().Name() : "";
    };
    EXPECT_EQ(nameOf(Physics::Raycast(ray)), "Trigger");
    EXPECT_EQ(nameOf(Physics::Raycast(ray, kInfinity, kAllLayers)), "Zone");
    EXPECT_EQ(nameOf(Physics::Linecast(ray.origin, ray.At(9), kQueriedLayers, Triggers::Ignore)), "Far");

    RaycastHit hits[2];
    // Three shapes lie in the way of the box, and the buffer has room for the two nearest. Aside
    // is turned by 45 degrees, so its edge reaches x = 0.9 - 0.71 = 0.19: a thin ray at x = 0
    // misses it, a box 0.25 to each side does not. The first hit is at 3.5 - 0.25 = 3.25.
    ASSERT_EQ(Physics::BoxCastAll(ray, Vec3(0.25f), {}, hits, 12).size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.25f, 1e-3);
    EXPECT_EQ(nameOf(hits[1]), "Aside");

    Collider* colliders[4];
    EXPECT_THAT(Physics::OverlapSphere({0, 5, 7.4f}, 1.5f, colliders),
                ElementsAre(&Named<Collider>("Leg"), &Named<Collider>("Aside")));
    // The centres are 1.27 apart, more than the radii 0.6 + 0.5 together.
    EXPECT_THAT(Physics::OverlapSphere({0.9f, 5.9f, 8}, 0.6f, colliders), IsEmpty()) << "only the bounds overlap";

    Named("Trigger").SetLayer(kUnqueriedLayer);
    Named<Collider>("Leg").SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, ABodyFallsAndComesToRestUntilItsSupportGoes) {
    BuildScene(R"([{"name": "Table", "position": [0, 0.5, 0], "BoxCollider": {"size": [3, 1, 3]}},
                   {"name": "Crate", "position": [0, 3, 0], "layer": "Objects", "Rigidbody": {},
                    "BoxCollider": {"center": [0, 0.5, 0]}}])");
    auto& witness = Named("Crate").Add<Witness>();
    RunFor(4);
    const Vec3 rest = At("Crate");
    EXPECT_LT(Distance(rest, {0, 1, 0}), 0.03f);
    EXPECT_THAT(witness.Take(), ElementsAre("hit Table"));
    RunFor(1);
    // The exact comparison is meant: a body at rest must not creep. Removing the table then has to
    // wake it, or it would hang in the air.
    EXPECT_EQ(At("Crate"), rest);

    Destroy(Named("Table"));
    RunFor(2);
    EXPECT_NEAR(At("Crate").y, 0, 0.03f);

    PutAndStep("Crate", {5, 4, 0});
    EXPECT_LT(Distance(At("Crate"), {5, 4, 0}), 0.05f);
}

TEST_F(PhysicsTest, ForcesAndExplosionsChangeTheVelocityOfDynamicBodiesOnly) {
    auto& body = Build(R"({"position": [0, 9, 0], "rotation": [0, 90, 0], "SphereCollider": {},
                           "Rigidbody": {"mass": 2, "useGravity": false}})")
                     .Require<Rigidbody>();
    // The impulse adds 4 / 2 = 2 m/s upwards. The plain force acts for one fixed step of 0.02 s,
    // 100 * 0.02 / 2 = 1 m/s, along world x because the body is turned by 90 degrees.
    body.AddForce(kUp * 4.0f, ForceMode::Impulse);
    body.AddRelativeForce(kForward * 100.0f);
    // The distance counts to the sphere's surface, 2.5 - 0.5 = 2, half the radius of 4, so half of
    // 12 is left: 6 / 2 = 3 m/s along z. The next explosion is out of reach and adds nothing.
    body.AddExplosionForce(12, {0, 9, -2.5f}, 4, 0, ForceMode::Impulse);
    body.AddExplosionForce(12, {0, 9, 9}, 4, 0, ForceMode::Impulse);
    RunFor(1);
    EXPECT_LT(Distance(body.Velocity(), {1, 2, 3}), 1e-3f);
    EXPECT_LT(Distance(body.Position(), {1, 11, 3}), 0.15f);

    body.SetKinematic(true);
    body.AddForce(kUp, ForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    const Vec3 held = body.Position();
    // A velocity given to a kinematic body does not move it, but it takes effect once the body is
    // dynamic again: 1 m/s for one second.
    body.SetVelocity(kRight);
    RunFor(1);
    EXPECT_EQ(body.Position(), held);
    body.SetKinematic(false);
    RunFor(1);
    EXPECT_NEAR(body.Position().x, held.x + 1, 0.05f);
}

TEST_F(PhysicsTest, AKinematicBodyPushesOnlyWhatItMeets) {
    BuildScene(R"([{"name": "Plough", "position": [-2, 0.5, 0], "layer": "Shooter", "BoxCollider": {"size": [1, 1, 9]},
                    "Rigidbody": {"isKinematic": true}},
                   {"name": "Pushed", "position": [0, 0.5, -2], "layer": "Objects", "BoxCollider": {}, "Rigidbody": {}},
                   {"name": "Ignored", "position": [0, 0.5, 0], "layer": "Objects", "BoxCollider": {}, "Rigidbody": {}},
                   {"name": "Debris", "position": [0, 0.5, 2], "layer": "Debris", "BoxCollider": {}, "Rigidbody": {}}])");
    RunFor(3);
    Named<Collider>("Plough").IgnoreCollision(Named<Collider>("Ignored"));
    // The plough is 9 m long and passes over all three boxes. One is pushed ahead of it, one is
    // spared by IgnoreCollision and one by its layer.
    for (float x = -2; x < 2; x += 0.1f) PutAndStep("Plough", {x, 0.5f, 0});
    EXPECT_GT(At("Pushed").x, 2.8f);
    EXPECT_NEAR(At("Ignored").x, 0, 0.01f);
    EXPECT_NEAR(At("Debris").x, 0, 0.01f);
}

TEST_F(PhysicsTest, AFastSmallBodyDoesNotPassThroughTheFloor) {
    Build(R"({"name": "Pellet", "position": [0, 3.3, 0], "SphereCollider": {"radius": 0.05}, "Rigidbody": {}})");
    // At 60 m/s the pellet covers 1.2 m in a fixed step, while the floor is 0.2 m thick. Testing
    // for overlap at the end of each step could miss it.
    Named<Rigidbody>("Pellet").SetVelocity(-kUp * 60.0f);
    RunFor(2);
    EXPECT_NEAR(At("Pellet").y, 0.05f, 0.02f);
}

TEST_F(PhysicsTest, ARagdollHoldsTogetherWithinItsLimitsAndSettles) {
    Define("limb", R"({"Rigidbody": {}, "CapsuleCollider": {"center": [0, 0.3, 0], "radius": 0.1, "height": 0.6}})");
    Build(R"({"name": "Hips", "template": "limb", "layer": "Debris", "position": [0, 1, 0], "children": [
        {"name": "Chest", "template": "limb", "position": [0, 0.6, 0], "Joint": {"swingLimit": 30}, "children": [
            {"name": "Arm", "template": "limb", "position": [0, 0.6, 0], "rotation": [0, 0, 90], "Joint": {}}]}]})");
    for (Rigidbody* limb : Named("Hips").GetAllInChildren<Rigidbody>()) {
        limb->AddExplosionForce(5, {0.3f, 1, -1}, 3, 0, ForceMode::Impulse);
    }
    RunFor(10);

    const Transform& chest = Named("Chest").GetTransform();
    EXPECT_GT(At("Hips").z, 0.5f);
    EXPECT_LT(chest.Position().y, 0.4f);
    // The joint has to hold its anchor to within 2 cm after the fall, and the swing may go past
    // the limit of 30 degrees by no more than 5.
    EXPECT_LT(Distance(chest.LocalPosition(), {0, 0.6f, 0}), 0.02f);
    EXPECT_LT(Angle(chest.LocalRotation() * kUp, kUp), 35);
    const Vec3 rest = At("Arm");
    RunFor(1);
    EXPECT_EQ(At("Arm"), rest);

    // Nothing is expected after this: the frames need only run with the middle of the chain gone.
    Destroy(Named("Chest"));
    Step(3);
}

class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        BuildScene(R"([
            {"name": "Spider", "position": [0, 5, 0], "layer": "Enemy", "Rigidbody": {"isKinematic": true},
             "SphereCollider": {}, "children": [
                {"name": "Sensor", "layer": "EnemySensor", "SphereCollider": {"radius": 2, "isTrigger": true}}]},
            {"name": "Player", "position": [9, 5, 0], "layer": "Shooter", "CharacterController": {"center": 0}},
            {"name": "Shelf", "position": [0, 5, 1], "BoxCollider": {}}])");
        sensor = &Named("Sensor").Add<Witness>();
    }

    Witness* sensor;
};

TEST_F(TriggerTest, OneEnterAndOneExitGoToBothObjectsAndTheirBodies) {
    auto& spider = Named("Spider").Add<Witness>();
    auto& player = Named("Player").Add<Witness>();
    int raised = 0;
    Named<Collider>("Sensor").TriggerEntered.Add(sensor, [&] { ++raised; });

    PutAndStep("Player", {2, 5, 2});
    EXPECT_THAT(sensor->Take(), IsEmpty()) << "only the bounds overlap";
    // The player spends many frames inside the sensor on its way through, yet one enter and one
    // exit are due. Sensor and Spider, whose body the sensor belongs to, both hear of the Player,
    // and the Player hears of the Sensor. The Shelf overlaps the sensor too, but no notice names
    // it.
    for (float x = 4; x > -4; x -= 0.25f) PutAndStep("Player", {x, 5, 0});
    EXPECT_THAT(sensor->Take(), ElementsAre("enter Player", "exit Player"));
    EXPECT_THAT(spider.Take(), ElementsAre("enter Player", "exit Player"));
    EXPECT_THAT(player.Take(), ElementsAre("enter Sensor", "exit Sensor"));
    EXPECT_EQ(raised, 1);

    Named<Collider>("Sensor").IgnoreCollision(Named<Collider>("Player"));
    PutAndStep("Player", {0, 5, 0});
    EXPECT_THAT(sensor->Take(), IsEmpty());
}

TEST_F(TriggerTest, VanishingInsideRaisesNoExitAndComingBackEntersAgain) {
    PutAndStep("Player", {1, 5, 0});
    sensor->Take();
    for (const char* side : {"Player", "Sensor"}) {
        // Off and on again within one frame still counts as a new entry, from whichever side it
        // happens, and no exit is raised for the old contact.
        Named<Collider>(side).SetEnabled(false);
        Named<Collider>(side).SetEnabled(true);
        Step(2);
        EXPECT_THAT(sensor->Take(), ElementsAre("enter Player")) << side;
    }
    // Hanging the body under another parent with the player still inside must not raise a second
    // entry. The final check covers this and the destroyed player alike.
    Named("Spider").GetTransform().SetParent(&Named("Shelf").GetTransform());
    Step(2);
    Destroy(Named("Player"));
    Step(3);
    EXPECT_THAT(sensor->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AFlatTriggerReportsEntryThenStaysWhateverTheDepth) {
    BuildScene(R"([{"name": "Pad", "Collider2D": {"isTrigger": true}},
                   {"name": "Finger", "position": [2, 0, 7], "Collider2D": {}}])");
    auto& pad = Named("Pad").Add<Witness>();
    Step(2);
    PutAndStep("Finger", {0.9f, 0, 7});
    PutAndStep("Finger", {0, 2, 0});
    // The finger is at z = 7 and the pad at z = 0, so depth plays no part. The two frames at x =
    // 0.9 give one entry and one stay. Moving away leaves no record, since Witness does not take
    // the 2D exit.
    EXPECT_THAT(pad.Take(), ElementsAre("enter Finger", "stay Finger"));
}

}  // namespace
}  // namespace engine
