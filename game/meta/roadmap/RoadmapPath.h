#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

/// The dotted path of a road-map section worked out on plain positions, so that the section
/// only has to place what it says.
namespace RoadmapPath {

struct Point {
    engine::Vector3 Position;
    /// The corner its run starts from.
    int Corner = 0;
    /// The first point of a run that starts at a corner (every run but the first).
    bool IsEdge = false;
};

/// Points through the corners, bottom to top, `spacing` apart: every run starts on its corner
/// and stops more than half a spacing short of the next, where the next run starts. A spacing
/// of 0 or less gives no points.
std::vector<Point> Build(const std::vector<engine::Vector3>& corners, float spacing);

/// The points, in path order, that turn white when the path fills up to a dot at `height`:
/// those not white yet whose height is not above it.
std::vector<int> FillUpTo(const std::vector<float>& heights, const std::vector<bool>& white, float height);

}  // namespace RoadmapPath
