/*
 * Turns a list of corner positions into evenly spaced dots and picks which dots a fill reaches. It
 * works on plain values and keeps no state, so the results depend on the arguments alone.
 */
#include "game/meta/roadmap/RoadmapPath.h"

#include <algorithm>

namespace RoadmapPath {

std::vector<Point> Build(const std::vector<engine::Vector3>& corners, float spacing) {
    std::vector<Point> points;
    if (!(spacing > 0)) return points;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const engine::Vector3 p0 = corners[k];
        const engine::Vector3 p1 = corners[k + 1];
        const float steps = engine::Vector3::Distance(p0, p1) / spacing;
        if (!(steps > 0)) continue;
        for (int i = 1;; ++i) {
            const float t = static_cast<float>(i - 1);
            if (!(t < steps)) break;
            const engine::Vector3 position = p0 + (p1 - p0) * std::min(t / steps, 1.0f);
            // The first point of a run stays however short the run is. With spacing 40, a run of
            // 90 gives points at 0 and 40; the one at 80 is only 10 from the corner and is
            // dropped.
            if (i >= 2 && engine::Vector3::Distance(position, p1) <= spacing * 0.5f) break;
            points.push_back({position, static_cast<int>(k), i == 1 && k > 0});
        }
    }
    return points;
}

std::vector<int> FillUpTo(const std::vector<float>& heights, const std::vector<bool>& white, float height) {
    std::vector<int> fill;
    for (size_t i = 0; i < heights.size(); ++i)
        if (!(i < white.size() && white[i]) && heights[i] <= height) fill.push_back(static_cast<int>(i));
    return fill;
}

}  // namespace RoadmapPath
