#pragma once

#include <span>

#include "engine/render/DrawList.h"

namespace engine {

class Component;
class Renderer;
class Material;

/// What renderers add their draws through, into the frame being built.
class DrawCollector {
public:
    explicit DrawCollector(DrawFrame& frame) : _frame(frame) {}

    /// A draw for `owner` with `material` (null: plain white), its layer, sorting order, queue,
    /// colour and texture filled in; the caller sets the geometry.
    DrawItem& Add(const Renderer& owner, const Material* material);
    /// The same for a drawn component that is no renderer (UI graphics).
    DrawItem& Add(const Component& owner, const Material* material, int sortingOrder);
    /// `count` fresh dynamic vertices for `item` (triangles, three a face), valid until the next call.
    std::span<DynamicVertex> Vertices(DrawItem& item, std::uint32_t count);
    /// A flat strip through `points` facing the camera at negative z: `widths` and `colors` per point
    /// (one value serves all); `loop` closes it. Two triangles a segment.
    void Ribbon(DrawItem& item, std::span<const Vector3> points, std::span<const float> widths,
                std::span<const Color> colors, bool loop);

    /// Writes the quad a-b-c-d (clockwise, as seen from the camera) as two triangles at `out`.
    static void Quad(DynamicVertex* out, const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c,
                     const DynamicVertex& d) {
        out[0] = a, out[1] = b, out[2] = c, out[3] = a, out[4] = c, out[5] = d;
    }

    /// The draws `renderer` added to this frame; empty when it added none this frame.
    std::span<DrawItem> ItemsOf(const Renderer& renderer);
    /// The dynamic vertices of an item of this frame.
    std::span<DynamicVertex> VerticesOf(const DrawItem& item) {
        return {_frame.Vertices.data() + item.FirstVertex, item.VertexCount};
    }

private:
    DrawFrame& _frame;
};

}  // namespace engine
