#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

/// A chain of points in the level plane kept at a fixed spacing: the layout ropes and rope
/// sticks are built along, and the spacing rope sticks keep while the level runs.
class Path {
public:
    Path() = default;
    /// Two points, one spacing either side of `centre`.
    explicit Path(engine::Vector2 centre);

    engine::Vector2 Item(int i) const { return points[static_cast<size_t>(i)]; }
    engine::Vector2 GetPointsInSegment(int i) const { return Item(i); }
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints(); }
    const std::vector<engine::Vector2>& Points() const { return points; }

    void AddSegment(engine::Vector2 anchorPos) { points.push_back(anchorPos); }
    /// Point i goes to `pos`; a point after the first then stands one spacing from the one
    /// before it, toward `pos`.
    void MovePoint(int i, engine::Vector2 pos);
    /// Opening a closed path drops its last two points.
    void ToggleClosed();
    void AutoSetStartAndEndControls();
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    void SetAutoSetControlPoints(bool value);
    bool IsClosed() const { return isClosed; }
    int LoopIndex(int i) const;
    /// The nearest point (the earlier one on a tie), at z 0.
    engine::Vector3 GetClosesPoint(const engine::Vector3& transformPosition) const;
    int GetClosesPointIndex(const engine::Vector3& transformPosition) const;
    /// Pulls each point farther than the spacing from the one before back to the spacing;
    /// nearer points stay where they are.
    void ReCalculateDistance();
    /// Removes the first point equal to point `point`.
    void RemoveAt(int point);
    void Set(int i, const engine::Vector3& transformPosition);
    void SetPoints(std::vector<engine::Vector2> list) { points = std::move(list); }

    float distance = 0.4f;

    template <class V>
    void Fields(V& v) {
        v("points", points);
        v("isClosed", isClosed);
        v("autoSetControlPoints", autoSetControlPoints);
        v("distance", distance);
    }

private:
    std::vector<engine::Vector2> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;
};
