#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

/// Uniform Catmull-Rom smoothing of a point list, with mirrored end points.
class LineSmoother {
public:
    /// (n - 1) x (resolution + 1) points through the n given ones; the joint of two spans
    /// appears twice. Needs at least two points; a resolution below 0 yields none. The two
    /// mirrored end points are appended to `points`, so callers pass a copy.
    static std::vector<engine::Vector3> SmoothList(std::vector<engine::Vector3>& points, int resolution);
    /// The same into `out`, reusing its storage, leaving `points` as it is.
    static void SmoothInto(const std::vector<engine::Vector3>& points, int resolution,
                           std::vector<engine::Vector3>& out);
    static engine::Vector3 GetCatmullRomPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3);
};
