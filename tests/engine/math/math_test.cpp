/*
 * Checks rotations, easing, curves and colours against values that can be worked out by hand, with
 * tolerances for rounding.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/math/rotation.h"

namespace {

using namespace engine;

TEST(Rotation, IsLeftHandedAndReadsBackItsAngles) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 130, 45)), Vec3(340, 130, 45)), 1e-2f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so 30 and 10 need not read
    // back as such. The rotations are compared instead of the angles.
    EXPECT_EQ(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0);
    EXPECT_EQ(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0);
    // Looking straight up, and turning a vector to its exact opposite below, leave the axis of the
    // turn undetermined, so both need a case of their own.
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(Easing, MatchesTheCustomaryCurves) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
}

TEST(Curves, NeverOvershootAPeakAndSplinesRunEvenly) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {1, 0.9f}}};
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1);
    const Spline spline({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, 20);
    // The middle point is at 4, but half the length of the line is 5: the parameter goes by
    // distance, not by point.
    EXPECT_NEAR(spline.At(0.5f).x, 5, 0.05f);
}

TEST(Colors, SurviveHueSaturationAndValue) {
    const Color color = *Color::Parse("#3080c0");
    const Color back = Color::FromHsv(color.Hsv());
    EXPECT_LT(Distance(Vec3(back.r, back.g, back.b), Vec3(0x30, 0x80, 0xc0) / 255.0f), 1e-4f);
    EXPECT_FALSE(Color::Parse("#30zz80"));
}

}  // namespace
