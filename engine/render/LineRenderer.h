#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A flat strip through a list of points, in world space or the object's own.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Keeps the storage when the count stays, so a line moved each frame allocates nothing.
    void SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    /// Room for `count` positions and what drawing them takes, so that a line that grows up to
    /// it allocates nothing.
    void Reserve(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { _positions.assign(positions.begin(), positions.end()); }

    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    bool Loop = false;
    bool UseWorldSpace = true;

    void Collect(DrawCollector& collector) override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_positions", _positions);
        v("_startWidth", StartWidth);
        v("_endWidth", EndWidth);
        v("_startColor", StartColor);
        v("_endColor", EndColor);
        v("_loop", Loop);
        v("_useWorldSpace", UseWorldSpace);
    }

private:
    std::vector<Vector3> _positions;
    // Per-point working storage, kept between frames.
    std::vector<Vector3> _points;
    std::vector<float> _widths;
    std::vector<Color> _colors;
};

}  // namespace engine
