/*
 * Checks how matrices are stored, built from position, rotation and scale, inverted and
 * multiplied, and then the camera matrices. Expected values come mostly from doing the same work
 * another way, such as rotating with the quaternion directly or applying two matrices one after
 * the other. Results that go through rotations are compared with a tolerance.
 */
#include "engine/core/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/MathExpect.h"

namespace engine {

namespace {

// Shared by the tests below. The scale differs per axis and all three angles are non-zero, so
// applying the parts in the wrong order gives a visibly different result.
const Vector3 Position{1.5f, -2, 7};
const Quaternion Rotation = Quaternion::Euler(25, -130, 60);
const Vector3 Scale{2, 0.5f, 3};

}  // namespace

// The element at row r and column c is m[r + 4 * c]. The translation is in column 3, so row 0 of
// it is m[12].
TEST(Matrix4x4, StoresColumnsContiguouslyWithTranslationLast) {
    const Matrix4x4 t = Matrix4x4::Translate({4, 5, 6});
    EXPECT_EQ(t.m[12], 4);
    EXPECT_EQ(t.m[13], 5);
    EXPECT_EQ(t.m[14], 6);
    EXPECT_EQ(t(0, 3), 4);
    EXPECT_EQ(t.GetColumn(3), Vector4(4, 5, 6, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 4));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 trs = Matrix4x4::TRS(Position, Rotation, Scale);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-3, 2, 0.25f}};
    for (Vector3 p : points) {
        const Vector3 expected = Rotation * Vector3::Scale(Scale, p) + Position;
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected, 1e-4f));
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected, 1e-4f));
        // Directions are scaled and rotated but not moved, so Position is left out here.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), Rotation * Vector3::Scale(Scale, p), 1e-4f));
    }
    EXPECT_TRUE(Near(Matrix4x4::Rotate(Rotation).MultiplyPoint({0, 0, 1}), Rotation * Vector3::Forward()));
    EXPECT_TRUE(Near(trs, Matrix4x4::Translate(Position) * Matrix4x4::Rotate(Rotation) * Matrix4x4::Scale(Scale)));
}

// The position is expected back exactly, while rotation and scale are allowed small rounding
// errors.
TEST(Matrix4x4, TrsPartsComeBackOut) {
    const Matrix4x4 trs = Matrix4x4::TRS(Position, Rotation, Scale);
    EXPECT_EQ(trs.GetPosition(), Position);
    EXPECT_TRUE(SameRotation(trs.Rotation(), Rotation));
    EXPECT_TRUE(Near(trs.LossyScale(), Scale));
}

TEST(Matrix4x4, InverseRoundTrips) {
    const Matrix4x4 matrices[] = {Matrix4x4::TRS(Position, Rotation, Scale),
                                  Matrix4x4::Perspective(60, 0.5625f, 0.3f, 1000),
                                  Matrix4x4::Ortho(-3, 5, -2, 8, 0.1f, 50), Matrix4x4::Identity()};
    // Multiplying from both sides also covers the projection matrices, whose bottom row or depth
    // terms a shortcut meant for rigid poses would get wrong.
    for (const Matrix4x4& m : matrices) {
        EXPECT_TRUE(Near(m * m.Inverse(), Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(Near(m.Inverse() * m, Matrix4x4::Identity(), 1e-4f));
    }
    const Matrix4x4 trs = Matrix4x4::TRS(Position, Rotation, Scale);
    const Vector3 p{0.4f, -8, 2};
    EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint(trs.MultiplyPoint(p)), p, 1e-4f));
    // A rotation does not change volume, so the determinant is the product of the scales: 2 * 0.5
    // * 3 = 3.
    EXPECT_NEAR(trs.Determinant(), Scale.x * Scale.y * Scale.z, 1e-4f);
}

// Flattening y makes the determinant 0. Callers get a zero matrix to test for, not infinities from
// a division.
TEST(Matrix4x4, SingularMatrixHasZeroInverse) { EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero()); }

// In a * b the right factor acts on the point first. The order matters for chains such as parent
// times local.
TEST(Matrix4x4, ProductComposesRightToLeft) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::One());
    const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(30, 0, 0), {2, 2, 2});
    const Vector3 p{1, -1, 2};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    EXPECT_TRUE(Near(a.Transpose().Transpose(), a, 0));
    EXPECT_EQ(a.Transpose()(0, 3), a(3, 0));
}

// Depth after the divide by w runs from -1 at the near plane to 1 at the far plane, with positive
// z lying in front of the camera.
TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipRange) {
    const float zNear = 0.3f, zFar = 100, fov = 60, aspect = 2;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);

    EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1, 1e-4f);
    // At distance 10 with a 60 degree field of view, half the height is tan(30°) * 10, about 5.77,
    // and half the width is twice that. This point is the top right corner of the view, so it must
    // land on x = 1 and y = 1.
    const Vector3 corner = p.MultiplyPoint({aspect * halfHeight * 10, halfHeight * 10, 10});
    EXPECT_TRUE(Near(corner, {1, 1, corner.z}));
    EXPECT_GT(corner.z, -1);
    EXPECT_LT(corner.z, 1);
    // Points in front of the camera keep a positive w, so they are not clipped away.
    EXPECT_GT((p * Vector4(0, 0, 5, 1)).w, 0);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-3, 5, -2, 8, 0.1f, 50);
    // The two opposite corners of the box are enough to fix scale and offset on each axis.
    EXPECT_TRUE(Near(o.MultiplyPoint({-3, -2, 0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({5, 8, 50}), {1, 1, 1}));
}

// LookAt gives the camera's placement in the world, not the view matrix. Its inverse is what takes
// world points into view space.
TEST(Matrix4x4, LookAtIsTheCameraPose) {
    const Vector3 eye{0, 5, -10};
    const Vector3 target{0, 0, 0};
    const Matrix4x4 pose = Matrix4x4::LookAt(eye, target, Vector3::Up());
    EXPECT_TRUE(Near(pose.GetPosition(), eye));
    EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::Forward()), (target - eye).Normalized()));
    // The camera's right axis stays level, which means there is no roll.
    EXPECT_NEAR(pose.MultiplyVector(Vector3::Right()).y, 0, 1e-6f);
    // The world-to-camera inverse puts the target straight ahead.
    const Vector3 inView = pose.Inverse().MultiplyPoint(target);
    // The target ends up on the forward axis at its distance from the eye, √125 or about 11.18.
    EXPECT_TRUE(Near(inView, {0, 0, (target - eye).Magnitude()}, 1e-4f));
}

}  // namespace engine
