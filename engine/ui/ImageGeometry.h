#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The point at normalised (u, v) of the rectangle spanned by `corners` (lower left, upper
/// left, upper right, lower right); the rectangle may be turned or seen in perspective.
Vector3 RectPoint(const Vector3 (&corners)[4], float u, float v);
/// The part of `outer` that `part` names in `outer`'s normalised coordinates.
Rect SubRect(const Rect& outer, const Rect& part);
/// Two triangles at `out` over `part` of the rectangle (normalised), textured with `uv`.
void RectQuad(DynamicVertex* out, const Vector3 (&corners)[4], const Rect& part, const Rect& uv, Color tint);

/// How a sliced or tiled image cuts its sprite, in the units of the image's rectangle.
struct Slicing {
    Vector2 Size;
    /// Left, bottom, right, top: kept unstretched.
    Vector4 Border;
    /// The sprite's area in texture coordinates, and its borders in the same measure.
    Rect Uv{0, 0, 1, 1};
    Vector4 UvBorder;
    /// The size the middle repeats at; zero on an axis stretches it there.
    Vector2 Tile;
    /// Off leaves the middle out (a frame); a sprite without borders is always filled.
    bool FillCenter = true;
};

/// The patches of a sliced image: corners as they are, edges and middle stretched or tiled,
/// and borders shrunk together when the rectangle is smaller than they are. Each axis is cut
/// into spans; a patch is a pair of spans, so nine patches for a plain slice.
class SliceGrid {
public:
    /// Tiles per axis at most; more would be smaller tiles.
    static constexpr int MaxTiles = 64;

    explicit SliceGrid(const Slicing& slicing);
    std::uint32_t VertexCount() const;
    /// `out` holds VertexCount() vertices.
    void Write(std::span<DynamicVertex> out, const Vector3 (&corners)[4], Color tint) const;

private:
    struct Span {
        float From = 0, To = 0;  // normalised along the axis
        float UvFrom = 0, UvTo = 0;
        bool Middle = false;
    };
    struct Axis {
        std::array<Span, MaxTiles + 2> Spans;
        int Count = 0;
        void Split(float length, float low, float high, float tile, float uv0, float uvLow, float uvHigh, float uv1);
    };
    bool Drawn(const Span& x, const Span& y) const { return _fillCenter || !(x.Middle && y.Middle); }

    Axis _x, _y;
    bool _fillCenter = true;
};

}  // namespace engine
