#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {

/// A 4x4 transform acting on column vectors, stored column-major (m[col * 4 + row]) so GL
/// takes it as is. Projections map the left-handed +z-forward view space to GL clip space.
struct Matrix4x4 {
    float m[16] = {};

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    /// Maps the box to [-1, 1] on every axis; near goes to -1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Positive view z in front of the camera; near maps to -1 and far to +1 after the divide.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    /// The camera-to-world pose of a camera at eye looking at target.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

    /// The general inverse; Zero() for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    /// The full product with the divide by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// For affine matrices: no divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetColumn(int i, Vector4 v) {
        m[i * 4] = v.x, m[i * 4 + 1] = v.y, m[i * 4 + 2] = v.z, m[i * 4 + 3] = v.w;
    }
    constexpr void SetRow(int i, Vector4 v) { m[i] = v.x, m[4 + i] = v.y, m[8 + i] = v.z, m[12 + i] = v.w; }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a TRS matrix (positive scale is divided out).
    Quaternion Rotation() const;
    /// The lengths of the basis columns; a mirrored axis shows as positive.
    Vector3 LossyScale() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
