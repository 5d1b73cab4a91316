/*
 * Plays one small controller on an object with a single child, Arm, and checks the events it
 * raises and where the Arm ends up. The first layer lifts the Arm by the value of Aim; the second
 * goes from Rest through Open, Load and Shut once Reload is set, and Shut moves the Arm along x.
 * Both add to the Arm's own position of (0, 0, 5). Event names arrive in Trace with the object's
 * name in front, and the constructor discards those of the first frame.
 */
#include "engine/motion/animator.h"

#include "support/probe.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using Testing::Trace;

class Animating : public WorldTest {
protected:
    Animating() {
        Define("robot", R"({"type": "AnimatorController", "clips": {
            "lift": {"tracks": [{"parts": ["Arm"], "position": [[0, 0, 1, 0]]}]},
            "open": {"seconds": 0.03, "events": [[0, "Note", "Open"], [1, "Note", "Opened"]]},
            "load": {"seconds": 0.02, "loop": true, "events": [[0.5, "Note", "Round"]]},
            "shut": {"tracks": [{"parts": ["Arm"], "position": [[0, 0, 0, 0], [1, 2, 0, 0]]}], "events": [[1, "Note", "Shut"]]}},
          "layers": [
            {"states": [{"name": "Pose", "blend": "Aim", "motions": [{"at": 0}, {"at": 1, "clip": "lift"}]}]},
            {"states": [{"name": "Rest"}, {"name": "Open", "clip": "open", "transitions": [{"to": "Load", "fade": 0}]},
                        {"name": "Load", "clip": "load", "transitions": [{"to": "Shut", "when": ["!Loading"], "exit": 1, "fade": 0}]},
                        {"name": "Shut", "clip": "shut", "transitions": [{"to": "Rest", "fade": 0.5}]}],
             "fromAnyState": [{"to": "Open", "when": ["Reload"], "fade": 0}]}]})");
        animator = Build(R"({"name": "R", "Testing.Probe": {}, "Animator": {"controller": "robot"},
                             "children": [{"name": "Arm", "position": [0, 0, 5]}]})")
                       .Get<Animator>();
        Step();
        Trace().Take();
    }

    Vec3 Arm() { return Named("Arm").GetTransform().LocalPosition(); }

    Ref<Animator> animator;
};

TEST_F(Animating, EventsFireOnceEachAtAnyFrameRate) {
    for (const int rate : {15, 240}) {
        frameSeconds = 1.0f / rate;
        animator->SetBool("Loading", true);
        animator->SetTrigger("Reload");
        // Loading is cleared at the second Round, and Load may leave only at the end of a loop, so
        // two Rounds are expected at either rate. At 15 frames a second a frame lasts 0.067 s,
        // longer than the whole Open clip of 0.03 s and the way to the second Round at 0.06 s.
        Trace().on["R.Round"] = [&](auto&) {
            Trace().on["R.Round"] = [&](auto&) { animator->SetBool("Loading", false); };
        };
        RunFor(2);
        EXPECT_EQ(Trace().Take(), "R.Open R.Opened R.Round R.Round R.Shut") << rate;
    }
}

TEST_F(Animating, LayersAddUpAndFadeBackToRest) {
    animator->SetFloat("Aim", 0.5f);
    animator->Play("Shut");
    RunFor(0.5f);
    EXPECT_LT(Distance(Arm(), Vec3(1, 0.5f, 5)), 1e-3f);

    animator->GetObject().SetActive(false);
    RunFor(5);
    animator->GetObject().SetActive(true);
    // The five seconds spent inactive do not count. Shut has 0.5 s left, and the other 0.25 s is
    // half of its fade to Rest, so x is half of 2.
    RunFor(0.75f);
    EXPECT_TRUE(animator->IsInTransition(1));
    EXPECT_NEAR(Arm().x, 1, 1e-2f);
}

TEST_F(Animating, ControllerCanBeSwappedFromItsOwnEvent) {
    Define("lazy", R"({"template": "robot", "replacedClips": {"shut": null}})");
    Trace().on["R.Open"] = [&](auto&) { animator->SetController(Load<AnimatorController>("lazy")); };
    animator->SetFloat("Aim", 1);
    Step();
    animator->SetTrigger("Reload");
    RunFor(1);
    // Opened never comes, since the swap drops the rest of the clip that was playing. Aim keeps
    // its value of 1 across the swap, which holds the Arm at y = 1.
    EXPECT_EQ(Trace().Take(), "R.Open");
    EXPECT_EQ(Arm(), Vec3(0, 1, 5));
}

}  // namespace
}  // namespace test
