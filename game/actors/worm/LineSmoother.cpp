/*
 * Evaluates a Catmull-Rom spline through a list of points. SmoothInto walks the spans between
 * neighbours and samples each with GetCatmullRomPoint. SmoothList wraps it and then also adds the
 * mirrored end points to the caller's list.
 */
#include "game/actors/worm/LineSmoother.h"

using engine::Vector3;

Vector3 LineSmoother::GetCatmullRomPoint(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                         const Vector3& p3) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 the sum reduces to p1 and at t = 1 to p2, so the curve passes through the given
    // points; p0 and p3 only shape the bend between them.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void LineSmoother::SmoothInto(const std::vector<Vector3>& points, int resolution, std::vector<Vector3>& out) {
    out.clear();
    const size_t n = points.size();
    if (n < 2 || resolution < 0) return;
    // Q_0 and Q_(n+1) mirror the ends; Q_k is P_(k-1) in between.
    const Vector3 first = points[0] + (points[0] - points[1]);
    // Points at x = 0 and x = 2 get mirrored ends at -2 and 4.
    const Vector3 last = points[n - 1] + (points[n - 1] - points[n - 2]);
    auto q = [&](size_t k) -> const Vector3& { return k == 0 ? first : k == n + 1 ? last : points[k - 1]; };
    out.reserve((n - 1) * static_cast<size_t>(resolution + 1));
    for (size_t k = 1; k < n; ++k)
        for (int i = 0; i <= resolution; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(resolution);
            out.push_back(GetCatmullRomPoint(t, q(k - 1), q(k), q(k + 1), q(k + 2)));
        }
}

std::vector<Vector3> LineSmoother::SmoothList(std::vector<Vector3>& points, int resolution) {
    std::vector<Vector3> out;
    if (points.size() < 2) return out;
    SmoothInto(points, resolution, out);
    const size_t n = points.size();
    const Vector3 first = points[0] + (points[0] - points[1]);
    const Vector3 last = points[n - 1] + (points[n - 1] - points[n - 2]);
    // Added only after sampling: SmoothInto mirrors the ends itself, and with these already in the
    // list the curve would run out to them.
    points.insert(points.begin(), first);
    points.push_back(last);
    return out;
}
