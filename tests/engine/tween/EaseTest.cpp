/*
 * Checks Evaluate(ease, t) directly, with no world or clock. One test compares chosen points of
 * the curves with constants; the other walks the enum to pin the two ends of the curves, then the
 * middle of the in-out ones. The tolerance of 1e-4 leaves room for constants rounded to five
 * digits.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownPointsOfThePennerCurves) {
    // The back and elastic rows leave the range 0 to 1 (-0.0877, 1.0877, 1.015625), so clamping
    // the result of Evaluate would fail here.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::Unset, 0.5f, 0.75f},  // the default is out-quad
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InQuad, 0.5f, 0.25f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InCirc, 0.5f, 0.13397f},      {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::InBack, 0.5f, -0.08770f},   {Ease::OutBack, 0.5f, 1.08770f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const EasePoint& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-4f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Casting integers back to Ease relies on Unset being the lowest value, InOutBounce the
    // highest and no gaps between them. A curve placed after InOutBounce would not be visited.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-4f) << e;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-4f) << e;
    }
    // In-out curves meet halfway.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutCirc,
                      Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic})
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-4f) << static_cast<int>(ease);
}

}  // namespace
}  // namespace engine
