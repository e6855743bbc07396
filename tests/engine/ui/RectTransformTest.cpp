/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle, and the way canvases scale that arithmetic to the screen. The first tests build small
 * trees under a plain 200 x 100 parent, change one thing and read back sizes, offsets and world
 * corners. The canvas tests change the screen size through DeviceFacts and compare the scale
 * factor and the canvas's size in its own units, which is the screen's size divided by the scale.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using RectTransformTest = testing::UiFixture;

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 size;
        Vector2 lowerLeft;  // in the parent's space (the parent's pivot at the origin)
    };
    // In the third case the anchor is the parent's corner (100, 50). The pivot, the child's own
    // upper right, goes 5 in from it to (95, 45), and taking off the size of 20 x 10 leaves a
    // lower left of (75, 35).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {20, 10}, {-10, -5}},
        {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {20, 10}, {-95, -45}},
        {{1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {20, 10}, {75, 35}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {180, 90}, {-90, -45}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {200, 30}, {-100, 20}},
    };
    // With no parent of its own it sits at the origin, so world corners can be compared with
    // positions in its space.
    RectTransform& parent = MakeRect("parent", nullptr, {200, 100});
    for (const Case& c : cases) {
        RectTransform& child = MakeRect("child", &parent);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchored);
        ExpectVector(child.Size(), c.size);
        Vector3 corners[4];
        child.GetWorldCorners(corners);
        ExpectVector(Vector2(corners[0]), c.lowerLeft);
        ExpectVector(Vector2(corners[2]), c.lowerLeft + c.size);
        ExpectVector(child.AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, ResizingAParentKeepsItsChildrenAnchored) {
    RectTransform& parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform& stretched = MakeRect("stretched", &parent);
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetOffsetMin({10, 10});
    stretched.SetOffsetMax({-10, -10});
    // Hangs from the stretched child, so the resize below has to reach it through two levels.
    RectTransform& corner = MakeRect("corner", &stretched, {10, 10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-5, -5});

    parent.SetSizeDelta({400, 300});
    // The offsets take 10 from each side: 400 - 20 by 300 - 20.
    ExpectVector(stretched.Size(), {380, 280});
    ExpectVector(stretched.OffsetMin(), {10, 10});
    ExpectVector(corner.AnchoredPosition(), {-5, -5});
    Vector3 corners[4];
    corner.GetWorldCorners(corners);
    // 5 in from the corner with its pivot at its centre: its own corner is on the stretched one.
    ExpectVector(Vector2(corners[2]), {190, 140});
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    RectTransform& parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform& child = MakeRect("child", &parent);
    child.SetAnchors({0, 0}, {0, 0});
    // The lower left corner of a 200 x 100 parent in local space, which is where the anchors are,
    // so the anchored position comes out as zero.
    child.SetLocalPosition({-100, -50, 0});
    ExpectVector(child.AnchoredPosition(), {0, 0});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 40);
    // The anchors coincide, so the size delta equals the size; the height keeps the 100 that
    // MakeRect gave it.
    ExpectVector(child.SizeDelta(), {40, 100});
}

TEST_F(RectTransformTest, ScreenCanvasSpansTheScreenAtItsScale) {
    Canvas& canvas = MakeCanvas("canvas");
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({540, 960});
    // 1080 / 540 and 1920 / 960 are both 2, so the match setting plays no part yet.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    ExpectVector(canvas.Rect().Size(), {540, 960});
    // The position is in screen pixels, the middle of 1080 x 1920; that it equals the size in
    // canvas units comes from the scale of 2.
    ExpectVector(Vector2(canvas.Rect().Position()), {540, 960});

    // A taller screen matched on height.
    DeviceFacts::SetScreenSize(1080, 2400);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.5f);
    // Height alone sets the scale, 2400 / 960 = 2.5, which leaves 1080 / 2.5 = 432 units across.
    ExpectVector(canvas.Rect().Size(), {432, 960});

    // A child anchored to the top-right corner stays on the screen's corner.
    RectTransform& badge = MakeRect("badge", &canvas.Rect(), {20, 20});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({0, 0});
    DeviceFacts::SetScreenSize(1080, 1920);
    // No canvas setter follows the change of screen, so the canvases are told to fit themselves
    // again before the corners are read.
    Canvas::RefreshAll();
    Vector3 corners[4];
    badge.GetWorldCorners(corners);
    ExpectVector(Vector2(corners[2]), {1080, 1920});
}

// Expand takes the smaller of the two ratios and Shrink the larger. At 540 x 1170 they are 0.5 and
// 0.609: Expand gives 1080 x 2340 units, Shrink about 886 x 1920.
TEST_F(RectTransformTest, ExpandKeepsTheWholeReferenceOnScreenAndShrinkFillsIt) {
    struct Case {
        int Width, Height;
        CanvasScreenMatchMode Mode;
        Vector2 Size;
    };
    // A 1080 x 1920 reference on a tall, a wide and a same-shaped screen.
    const Case cases[] = {
        {540, 1170, CanvasScreenMatchMode::Expand, {1080, 2340}},
        {1280, 720, CanvasScreenMatchMode::Expand, {1280 / 0.375f, 1920}},
        {720, 1280, CanvasScreenMatchMode::Expand, {1080, 1920}},
        {540, 1170, CanvasScreenMatchMode::Shrink, {540 / (1170 / 1920.0f), 1920}},
        {1280, 720, CanvasScreenMatchMode::Shrink, {1080, 720 / (1280 / 1080.0f)}},
    };
    Canvas& canvas = MakeCanvas("canvas");
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        DeviceFacts::SetScreenSize(c.Width, c.Height);
        canvas.SetScreenMatchMode(c.Mode);
        const Vector2 size = canvas.Rect().Size();
        EXPECT_NEAR(size.x, c.Size.x, 0.5f) << c.Width << "x" << c.Height;
        EXPECT_NEAR(size.y, c.Size.y, 0.5f) << c.Width << "x" << c.Height;
    }
    DeviceFacts::SetScreenSize(1080, 1920);
}

}  // namespace
}  // namespace engine
