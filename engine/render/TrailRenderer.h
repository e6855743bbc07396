#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A strip left behind a moving object: points older than `Time` seconds fade out and go.
class TrailRenderer : public Renderer {
public:
    float Time = 0.5f;
    float StartWidth = 0.2f;
    float EndWidth = 0;
    Color StartColor = Color::White();
    Color EndColor = Color(1, 1, 1, 0);
    /// A new point is added once the object has moved this far from the last one.
    float MinVertexDistance = 0.05f;
    /// No more points than this are kept (the oldest go first).
    int MaxPoints = 128;

    int PointCount() const { return static_cast<int>(_points.size()); }
    /// Forgets every point.
    void Clear() { _points.clear(); }

    void Awake() override;
    void LateUpdate() override;
    void Collect(DrawCollector& collector) override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_time", Time);
        v("_startWidth", StartWidth);
        v("_endWidth", EndWidth);
        v("_startColor", StartColor);
        v("_endColor", EndColor);
        v("_minVertexDistance", MinVertexDistance);
    }

private:
    struct Point {
        Vector3 Position;
        float Born;
    };
    std::vector<Point> _points;  // oldest first
    std::vector<Vector3> _positions;
    std::vector<float> _widths;
    std::vector<Color> _colors;
};

}  // namespace engine
