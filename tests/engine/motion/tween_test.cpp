/*
 * Runs tweens on a box and checks its position and the order in which callbacks fire. Say gives a
 * callback that adds one letter to said, so a whole run reads as a short string. Most callbacks
 * belong to a separate listener object, which lets a test destroy the box and see which of them
 * die with it.
 */
#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;

class Tweening : public WorldTest {
protected:
    Tween MoveX(float to, float seconds) { return TweenPosition(box, Axis::X, to, seconds).Ease(Ease::Linear); }
    std::function<void()> Say(char letter) {
        return [this, letter] { said += letter; };
    }
    float X() const { return box->Position().x; }

    Ref<Transform> box = Object::Create("Box").GetTransform();
    Ref<Object> listener = Object::Create("Listener");
    std::string said;
};

TEST_F(Tweening, TakesItsStartWhenTheDelayEndsAndEasesOutWhileInactive) {
    TweenPosition(box, Axis::X, 10, 1).Delay(0.5f).OnComplete(listener, Say('c'));
    box->SetPosition({2, 0, 0});
    box->GetObject().SetActive(false);
    RunFor(1);
    // The start is read as 2, when the delay ends, not as 0, when the tween was made. Halfway
    // through the default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(said, "c");
}

TEST_F(Tweening, DiesWithItsTargetEvenInItsOwnCallback) {
    MoveX(1, 0.01f).OnUpdate(listener, [&] { DestroyNow(box->GetObject()); }).OnComplete(listener, Say('c'));
    Sequence(listener).Append(MoveX(5, 0.1f)).Append(DelayedCall(listener, 0, Say('s')));
    DelayedCall(box, 0.1f, Say('d'));
    DelayedCall(nullptr, 0.2f, Say('n'));
    RunFor(1);
    // The sequence belongs to the listener, so it passes over its dead move and still says s. The
    // call with no owner outlives the box too, while c and d go with it.
    EXPECT_EQ(said, "sn");
}

TEST_F(Tweening, SequenceRunsEachCallbackOnceALoopEvenInLongFrames) {
    frameSeconds = 0.1f;
    Sequence(box)
        .Append(DelayedCall(listener, 0, Say('a')))
        .Append(MoveX(1, 0.12f).OnComplete(listener, Say('b')))
        .Append(MoveX(3, 0.13f))
        .Append(DelayedCall(listener, 0, Say('c')))
        .Loops(2)
        .OnComplete(listener, Say('!'));
    Step(3);
    // A loop lasts 0.12 + 0.13 = 0.25 s, so 0.3 s is 0.05 s into the second loop, whose first move
    // starts from 0 again. The third frame alone crosses the c of one loop and the a of the next.
    EXPECT_NEAR(X(), 0.05f / 0.12f, 1e-3f);
    Step(2);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(said, "abcabc!");

    Sequence(box).OnComplete(listener, Say('e'));
    Step();
    EXPECT_EQ(said.back(), 'e');
}

TEST_F(Tweening, ReusableTweenPlaysBothWaysAndOnlyUnscaledOnesRunInAPause) {
    Time::SetScale(0);
    const Tween scaled = TweenScale(box, 2, 0.1f);
    const Tween tween = MoveX(4, 2).SpeedBased().Unscaled().Reusable().OnComplete(listener, Say('c'));
    RunFor(3);
    // With SpeedBased the 2 is a speed: 4 units at 2 a second take 2 s. Reusable keeps the
    // finished tween alive, so it can be played back and completes a second time.
    EXPECT_EQ(tween.Duration(), 2);
    tween.PlayBackwards();
    RunFor(1);
    EXPECT_NEAR(X(), 2, 1e-3f);
    RunFor(2);
    EXPECT_EQ(said, "cc");
    EXPECT_EQ(scaled.Progress(), 0);
}

TEST_F(Tweening, JumpPathAndShakeEndWhereTheyShould) {
    TweenJump(box, {4, 0, 0}, 2, 1).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_LT(Distance(box->Position(), Vec3(2, 2, 0)), 1e-3f);
    CompleteTweens(box);
    TweenPath(box, {{4, 0, 2}, {4, 0, 6}}, 1, {.lookAhead = 0.01f});
    RunFor(1);
    EXPECT_GT(box->Forward().z, 0.999f);
    ShakePosition(box, 1, {});
    RunFor(0.3f);
    EXPECT_NE(box->Position(), Vec3(4, 0, 6));
    RunFor(1);
    EXPECT_EQ(box->Position(), Vec3(4, 0, 6));
}

}  // namespace
}  // namespace test
