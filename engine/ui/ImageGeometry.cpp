/*
 * Turns a rectangle given by four 3D corners into textured triangles, whole or cut into a grid of
 * patches. A SliceGrid splits each axis on its own into spans that pair a stretch of the rectangle
 * with a stretch of texture. VertexCount and Write then walk the same pairs of spans, so a caller
 * sizes its buffer with the first and fills it with the second. Positions stay normalised until
 * RectPoint maps them onto the corners.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawCollector.h"

namespace engine {

Vector3 RectPoint(const Vector3 (&c)[4], float u, float v) {
    // Walks the bottom edge and the top edge by u, then goes between those two points by v. Values
    // outside 0 to 1 extrapolate.
    return Vector3::LerpUnclamped(Vector3::LerpUnclamped(c[0], c[3], u), Vector3::LerpUnclamped(c[1], c[2], u), v);
}

Rect SubRect(const Rect& outer, const Rect& part) {
    return {outer.x + part.x * outer.width, outer.y + part.y * outer.height, part.width * outer.width,
            part.height * outer.height};
}

void RectQuad(DynamicVertex* out, const Vector3 (&c)[4], const Rect& part, const Rect& uv, Color tint) {
    auto vertex = [&](float u, float v) {
        return DynamicVertex{RectPoint(c, part.x + u * part.width, part.y + v * part.height),
                             {uv.x + u * uv.width, uv.y + v * uv.height},
                             tint};
    };
    DrawCollector::Quad(out, vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0));
}

SliceGrid::SliceGrid(const Slicing& s) {
    const Vector4& b = s.Border;
    const Vector4& uv = s.UvBorder;
    _x.Split(s.Size.x, b.x, b.z, s.Tile.x, s.Uv.XMin(), s.Uv.XMin() + uv.x, s.Uv.XMax() - uv.z, s.Uv.XMax());
    _y.Split(s.Size.y, b.y, b.w, s.Tile.y, s.Uv.YMin(), s.Uv.YMin() + uv.y, s.Uv.YMax() - uv.w, s.Uv.YMax());
    // Without borders the whole image is one middle patch, so leaving the middle out would draw
    // nothing.
    _fillCenter = s.FillCenter || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0);
}

void SliceGrid::Axis::Split(float length, float low, float high, float tile, float uv0, float uvLow, float uvHigh,
                            float uv1) {
    Count = 0;
    // The negated test also turns away NaN. With no spans on one axis the grid has no patches at
    // all.
    if (!(length > 0)) return;
    low = std::max(low, 0.0f);
    high = std::max(high, 0.0f);
    // Borders of 40 and 80 on a length of 60 shrink by 0.5 to 20 and 40, leaving no middle; their
    // texture ranges stay whole.
    if (low + high > length) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    auto add = [&](float from, float to, float uvFrom, float uvTo, bool middle) {
        // Empty spans are dropped, so an index in Spans does not tell which part it is; Middle
        // does.
        if (to > from) Spans[static_cast<size_t>(Count++)] = {from / length, to / length, uvFrom, uvTo, middle};
    };
    add(0, low, uv0, uvLow, false);
    const float end = length - high, middle = end - low;
    if (tile > 0 && middle > 0) {
        // Keeps the spans within the array: a middle of 1280 with tiles of 10 gets 64 tiles of 20.
        tile = std::max(tile, middle / MaxTiles);
        // A hair over a whole number of tiles is that number, not one more sliver.
        const int tiles = std::min(MaxTiles, std::max(1, static_cast<int>(std::ceil(middle / tile - 1e-4f))));
        for (int i = 0; i < tiles; ++i) {
            const float from = low + static_cast<float>(i) * tile;
            const float to = i + 1 == tiles ? end : std::min(from + tile, end);
            // A cut tile shows only its share of the texture: a middle of 100 with tiles of 40
            // ends in a tile of 20 that takes half the range.
            add(from, to, uvLow, uvLow + (uvHigh - uvLow) * (to - from) / tile, true);
        }
    } else {
        add(low, end, uvLow, uvHigh, true);
    }
    add(end, length, uvHigh, uv1, false);
}

std::uint32_t SliceGrid::VertexCount() const {
    std::uint32_t quads = 0;
    for (int j = 0; j < _y.Count; ++j)
        for (int i = 0; i < _x.Count; ++i)
            quads += Drawn(_x.Spans[static_cast<size_t>(i)], _y.Spans[static_cast<size_t>(j)]);
    return quads * 6;
}

void SliceGrid::Write(std::span<DynamicVertex> out, const Vector3 (&corners)[4], Color tint) const {
    size_t at = 0;
    for (int j = 0; j < _y.Count; ++j)
        for (int i = 0; i < _x.Count; ++i) {
            const Span& x = _x.Spans[static_cast<size_t>(i)];
            const Span& y = _y.Spans[static_cast<size_t>(j)];
            // Must stay the same test as in VertexCount, or the writes would no longer match the
            // size of `out`.
            if (!Drawn(x, y)) continue;
            RectQuad(out.data() + at, corners, {x.From, y.From, x.To - x.From, y.To - y.From},
                     {x.UvFrom, y.UvFrom, x.UvTo - x.UvFrom, y.UvTo - y.UvFrom}, tint);
            at += 6;
        }
}

}  // namespace engine
