/*
 * Edits and queries an ordered list of 2D points in which spacing is measured from each point to
 * the one before it. Moving a point and recalculating both work forward from the first point,
 * which is never pulled, and share one helper for placement. Setting a point directly applies no
 * spacing, so a caller that needs it recalculates afterwards.
 */
#include "game/mechanisms/ropes/Path.h"

#include <algorithm>

#include "engine/core/Log.h"

using engine::Vector2;
using engine::Vector3;

namespace {

/// `to` pulled toward `from` until it stands exactly `spacing` away, on the same line.
Vector2 AtSpacing(Vector2 from, Vector2 to, float spacing) {
    const Vector2 offset(to.x - from.x, to.y - from.y);
    const float length = offset.Magnitude();
    // Coincident points give no direction to scale, so `from` is returned instead of dividing by
    // zero. Otherwise, from (0, 0) toward (3, 4) at spacing 0.4, the length 5 gives (0.24, 0.32).
    if (length <= 0) return from;
    return {from.x + offset.x / length * spacing, from.y + offset.y / length * spacing};
}

}  // namespace

Path::Path(Vector2 centre) {
    engine::Log::Debug("New point");
    points = {{centre.x - distance, centre.y}, {centre.x + distance, centre.y}};
}

void Path::MovePoint(int i, Vector2 pos) {
    if (i < 0 || i >= NumPoints()) return;
    points[static_cast<size_t>(i)] = i > 0 ? AtSpacing(points[static_cast<size_t>(i) - 1], pos, distance) : pos;
}

void Path::ToggleClosed() {
    const bool wasClosed = isClosed;
    isClosed = !isClosed;
    if (!wasClosed) return;
    // The size check keeps the unsigned subtraction from wrapping; a single point leaves an empty
    // list.
    points.resize(points.size() >= 2 ? points.size() - 2 : 0);
    if (autoSetControlPoints) AutoSetStartAndEndControls();
}

void Path::AutoSetStartAndEndControls() {
    const size_t n = points.size();
    if (isClosed || n < 3) return;
    const auto mid = [](Vector2 a, Vector2 b) { return Vector2((a.x + b.x) / 2, (a.y + b.y) / 2); };
    points[1] = mid(points[0], points[2]);
    // With four points this reads the midpoint just written: x values 0, 1, 6, 8 become 0, 3, 5.5,
    // 8.
    points[n - 2] = mid(points[n - 1], points[n - 3]);
}

void Path::SetAutoSetControlPoints(bool value) {
    if (autoSetControlPoints == value) return;
    autoSetControlPoints = value;
}

int Path::LoopIndex(int i) const {
    const int n = NumPoints();
    // The second modulo brings negative indices into range: with five points, -1 becomes 4.
    return n == 0 ? i : ((i % n) + n) % n;
}

Vector3 Path::GetClosesPoint(const Vector3& transformPosition) const {
    const int index = GetClosesPointIndex(transformPosition);
    if (index < 0) return {};
    const Vector2 p = Item(index);
    return {p.x, p.y, 0};
}

int Path::GetClosesPointIndex(const Vector3& transformPosition) const {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < NumPoints(); ++i) {
        const float d = (Vector3(Item(i).x, Item(i).y, 0) - transformPosition).SqrMagnitude();
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) return -1;
    // The first point equal to the nearest one.
    const Vector2 nearest = Item(best);
    for (int i = 0; i < best; ++i)
        if (Item(i) == nearest) return i;
    return best;
}

void Path::ReCalculateDistance() {
    // Runs front to back, each point against its corrected predecessor: at spacing 0.4, x values
    // 0, 1, 1.2 become 0, 0.4, 0.8.
    for (size_t i = 1; i < points.size(); ++i)
        if (Vector2::Distance(points[i - 1], points[i]) > distance)
            points[i] = AtSpacing(points[i - 1], points[i], distance);
}

void Path::RemoveAt(int point) {
    if (point < 0 || point >= NumPoints()) return;
    const auto first = std::find(points.begin(), points.end(), points[static_cast<size_t>(point)]);
    points.erase(first);
}

void Path::Set(int i, const Vector3& transformPosition) {
    if (i >= 0 && i < NumPoints()) points[static_cast<size_t>(i)] = {transformPosition.x, transformPosition.y};
}
