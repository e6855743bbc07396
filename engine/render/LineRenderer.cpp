/*
 * Turns a list of points into one tapered, coloured ribbon a frame. Collect brings the points into
 * world space, fills the parallel working arrays of points, widths and colours, and hands them to
 * the collector. Indexed access never grows the list: an index outside it is ignored on write and
 * reads as zero.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::Reserve(int count) {
    const size_t room = count < 0 ? 0 : static_cast<size_t>(count);
    _positions.reserve(room);
    _points.reserve(room);
    _widths.reserve(room);
    _colors.reserve(room);
}

void LineRenderer::Collect(DrawCollector& collector) {
    // A single point makes no strip, and n - 1 below would divide by zero.
    if (_positions.size() < 2) return;
    const size_t n = _positions.size();
    _points.resize(n);
    _widths.resize(n);
    _colors.resize(n);
    const Matrix4x4 toWorld = UseWorldSpace ? Matrix4x4::Identity() : GetTransform().LocalToWorldMatrix();
    Vector3 centre;
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 at the first point to 1 at the last: three points give 0, 0.5 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        _points[i] = toWorld.MultiplyPoint3x4(_positions[i]);
        _widths[i] = StartWidth + (EndWidth - StartWidth) * t;
        _colors[i] = Color::LerpUnclamped(StartColor, EndColor, t);
        centre = centre + _points[i];
    }
    DrawItem& item = collector.Add(*this, SharedMaterial());
    item.Centre = centre / static_cast<float>(n);
    collector.Ribbon(item, _points, _widths, _colors, Loop);
}

}  // namespace engine
