/*
 * Records where an object has been and draws the path as a blended ribbon. LateUpdate drops
 * expired points and adds new ones, oldest first; Collect reads them, adds the object's present
 * position as the head, and fills parallel arrays of positions, widths and colours for the
 * collector.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"

namespace engine {

void TrailRenderer::Awake() { _points.reserve(static_cast<size_t>(std::max(MaxPoints, 2))); }

void TrailRenderer::LateUpdate() {
    const float now = static_cast<float>(World::Current().Time().GameTime);
    // Points are stored in order of birth, so the first one still young enough ends the expired
    // run; if there is none, the whole list goes.
    const auto expired =
        std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.Born <= Time; });
    _points.erase(_points.begin(), expired);
    const Vector3 here = GetTransform().Position();
    if (_points.empty() || Vector3::Distance(_points.back().Position, here) >= MinVertexDistance) {
        // Room is made before the push, so the list stays within the limit, which is at least 2.
        if (static_cast<int>(_points.size()) >= std::max(MaxPoints, 2)) _points.erase(_points.begin());
        _points.push_back({here, now});
    }
}

void TrailRenderer::Collect(DrawCollector& collector) {
    const size_t n = _points.size() + 1;  // the object itself leads the trail
    // Without a stored point there is no segment to draw, and Time is a divisor below.
    if (n < 2 || Time <= 0) return;
    const float now = static_cast<float>(World::Current().Time().GameTime);
    _positions.resize(n);
    _widths.resize(n);
    _colors.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool head = i + 1 == n;
        _positions[i] = head ? GetTransform().Position() : _points[i].Position;
        // 0 at the head, 1 where a point is about to expire.
        const float age = head ? 0.0f : std::clamp((now - _points[i].Born) / Time, 0.0f, 1.0f);
        _widths[i] = StartWidth + (EndWidth - StartWidth) * age;
        _colors[i] = Color::LerpUnclamped(StartColor, EndColor, age);
    }
    DrawItem& item = collector.Add(*this, SharedMaterial());
    item.Blended = true;
    // A queue already above the transparent one is kept.
    item.Queue = std::max(item.Queue, Material::TransparentQueue);
    item.WritesDepth = false;
    collector.Ribbon(item, _positions, _widths, _colors, false);
}

}  // namespace engine
