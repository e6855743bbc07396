/*
 * Gives the maths tests comparisons with a tolerance and printable values. Near and SameRotation
 * return an AssertionResult, so EXPECT_TRUE prints the actual and expected values instead of a
 * bare "false". The PrintTo functions supply that text.
 */
#pragma once

#include <gtest/gtest.h>
#include <ostream>

#include "engine/core/math/Math.h"

// Tolerant comparisons with readable failure messages for the maths tests.
namespace engine {

// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads must
// stay in engine next to the types they print.
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // The tolerance is a distance between the two points and not a limit per axis.
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

/// The same rotation (q or -q) within `degrees`.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << angle << " degrees from "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        // A difference equal to the tolerance passes, so a tolerance of 0 can be used to ask for
        // equal elements. The first element that is off ends the comparison and is the one
        // reported.
        if (std::abs(actual.m[i] - expected.m[i]) > tolerance)
            return testing::AssertionFailure()
                   << "element m[" << i << "] is " << actual.m[i] << ", expected " << expected.m[i];
    }
    return testing::AssertionSuccess();
}

}  // namespace engine
