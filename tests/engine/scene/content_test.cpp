/*
 * Builds objects from JSON and checks how templates, overrides, references and placement resolve,
 * and which message a mistake gives. The fixture defines a small library of templates that the
 * tests build on. Probe components write their callbacks to a shared trace, and taking the trace
 * shows what ran and in which order.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "support/probe.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Testing;

class ContentFiles : public WorldTest {
protected:
    ContentFiles() {
        // Entries are addressed as file and name, such as "lamps/plain". A signal entry lists
        // target, operation and argument. The egg and the hen refer to each other and the doll
        // contains itself; defining them does no harm, as the cycle is only reported when one is
        // built.
        Define("lamps", R"({"library": {
            "plain": {"layer": "Objects", "Testing.Probe": {"number": 1, "other": "@Bulb", "signal": [["@Bulb", "Note", "On"]]},
                      "children": [{"name": "Bulb", "position": [0, 1, 0], "Testing.Probe": {"number": 2}}, {"name": "Cord"}]},
            "egg": {"template": "lamps/hen"},
            "hen": {"template": "lamps/egg"},
            "doll": {"children": [{"template": "lamps/doll"}]}}})");
    }
};

TEST_F(ContentFiles, OverridesGoFieldByField) {
    Object& lamp = Build(R"({"template": "lamps/plain", "Testing.Probe": {"number": 5},
        "overrides": {"Bulb": {"scale": 2}, "Cord": null}, "children": [{"name": "Moth"}]})");
    const Probe& probe = lamp.Require<Probe>();
    EXPECT_EQ(probe.number, 5);
    // Only the number was overridden on the root, so the link to the bulb stays. The bulb likewise
    // keeps its position from the template although its scale is replaced.
    EXPECT_EQ(probe.other->GetTransform().Position(), kUp);
    EXPECT_EQ(probe.other->GetTransform().LocalScale(), Vec3(2));
    // A null override removes the child.
    EXPECT_EQ(lamp.GetTransform().Find("Cord"), nullptr);
    // A child added by the instance takes the layer that the root got from its template.
    EXPECT_EQ(Named("Moth").Layer(), LayerIndex("Objects"));
}

TEST_F(ContentFiles, InstanceIsPlacedBeforeCreationAndPointsInsideItself) {
    const Probe& original = Load<Probe>("lamps/plain");
    // Loading a template runs no callbacks, so it can serve as an original without coming to life.
    EXPECT_EQ(Trace().Take(), "");
    // The check runs inside the bulb's creation: the instance's place (3, 0, 0) plus the bulb's
    // own (0, 1, 0) must already be in effect.
    Trace().on["Bulb.Create"] = [](Probe& bulb) { EXPECT_EQ(bulb.GetTransform().Position(), Vec3(3, 1, 0)); };
    const Probe& copy = Instantiate(original, {.position = Vec3(3, 0, 0)});
    EXPECT_EQ(copy.other->GetTransform().Parent(), &copy.GetTransform());

    // The new name tells the copy's bulb from the original's, so "Mine.On" proves that the signal
    // was redirected to the copy.
    copy.other->GetObject().SetName("Mine");
    copy.signal.Raise();
    EXPECT_EQ(Trace().Take(), "plain.Create plain.Enable Bulb.Create Bulb.Enable Mine.On");
}

TEST_F(ContentFiles, MistakesNameTheFileAndThePlace) {
    // Most messages give the path to the faulty value. "signal/0/2" is the first connection's
    // third element, the argument, where a number stands in place of a text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "X", "Nonsense": {}})", ".json: objects/X/Nonsense: there is no component type"},
        {R"({"name": "X", "Testing.Probe": {"nubmer": 1}})", "X/Testing.Probe/nubmer: Testing.Probe has no such field"},
        {R"({"name": "X", "Testing.Probe": {"number": "one"}})", "X/Testing.Probe/number: expected a number"},
        {R"({"name": "X", "Testing.Probe": {"other": "@Nobody"}})",
         "X/Testing.Probe/other: \"@Nobody\" leads to no object"},
        {R"({"name": "X", "Testing.Probe": {"other": "lamps/none"}})", "other: there is nothing at \"lamps/none\""},
        {R"({"name": "X", "Testing.Probe": {"signal": [[".", "Note", 1]]}})", "signal/0/2: the operation takes a text"},
        {R"({"name": "X", "Quorvel.Skitterden.SplitSpiderOnDeath": {"smallerSpiderPrefab": "spiders/small", "spiderSpawnCount": 99999}})",
         "spiderSpawnCount: expected a count"},
        {R"({"name": "X", "layer": "Attic"})", "X/layer: game.json has no layer"},
        {R"({"name": "X", "tag": "a", "tag": "b"})", "\"tag\" is given twice"},
        {R"({"template": "lamps/egg"})", "the templates form a cycle"},
        {R"({"template": "lamps/doll"})", "the templates form a cycle"},
        {R"({"template": "../content/game"})", "there is no template"},
        {R"({"name": })", ".json: parse error at line 1"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << json;
    }
    // A build that fails must leave no objects behind and must not have run any callbacks.
    EXPECT_EQ(world->ObjectCount(), 0);
    EXPECT_EQ(Trace().Take(), "");
}

TEST_F(ContentFiles, RectanglesFollowTheirParentAtOnce) {
    Build(R"({"name": "Panel", "rect": {"size": [200, 100]}, "children": [
        {"name": "Fill", "rect": "fill", "children": [{"name": "Corner", "rect": {"anchor": [1, 1], "position": [-10, 0]}}]}]})");
    // The panel's upper right corner is at (100, 50), and the offset of -10 gives 90. At a width
    // of 400 the corner moves to 200, hence 190 below, with no step in between.
    EXPECT_EQ(Named("Corner").GetTransform().Position(), Vec3(90, 50, 0));
    Named<RectTransform>("Panel").SetSizeDelta({400, 100});
    EXPECT_EQ(Named("Corner").GetTransform().Position(), Vec3(190, 50, 0));
}

TEST_F(ContentFiles, ReparentingKeepsTheWorldPose) {
    BuildScene(
        R"([{"name": "Arm", "position": [1, 2, 3], "rotation": [10, 90, 30], "scale": 2}, {"name": "Cup", "position": [5, 0, 0]}])");
    Transform& cup = Named("Cup").GetTransform();
    cup.SetParent(&Named("Arm").GetTransform());
    // The cup keeps its place, rotation and scale in the world, so its local values have to absorb
    // the arm's turn and its scale of 2.
    EXPECT_LT(Distance(cup.Position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_EQ(Angle(cup.Rotation(), Quat{}), 0);
    EXPECT_EQ(cup.WorldScale(), Vec3(1));
    // The cup is now below the arm, so this would close a loop in the hierarchy.
    EXPECT_THROW(Named("Arm").GetTransform().SetParent(&cup), std::logic_error);
}

}  // namespace
}  // namespace test
