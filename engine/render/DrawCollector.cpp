/*
 * Appends draws to the frame being built. Add appends an item with its sorting and material state
 * filled in, then Vertices or Ribbon gives it a range at the end of the frame's shared vertex
 * array. Both arrays can reallocate as they grow, so an item reference is good only until the next
 * Add and a vertex span only until the next Vertices.
 */
#include "engine/render/DrawCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

DrawItem& DrawCollector::Add(const Renderer& owner, const Material* material) {
    const SortingGroup* group = SortingGroup::Of(owner);
    if (!group) return Add(owner, material, owner.SortingOrder());
    DrawItem& item = Add(owner, material, group->SortingOrder());
    // With a group of order 5 and a renderer of order 2, the item gets SortingOrder 5 and SubOrder
    // 2, so the group sorts as one block against other draws.
    item.SubOrder = owner.SortingOrder();
    return item;
}

std::span<DrawItem> DrawCollector::ItemsOf(const Renderer& renderer) {
    const Renderer::DrawnItems& drawn = renderer.Drawn();
    // A range recorded in an earlier frame would point at other renderers' items, hence the frame
    // check.
    if (drawn.Frame != _frame.FrameIndex || drawn.First + drawn.Count > _frame.Items.size()) return {};
    return {_frame.Items.data() + drawn.First, drawn.Count};
}

DrawItem& DrawCollector::Add(const Component& owner, const Material* material, int sortingOrder) {
    DrawItem& item = _frame.Items.emplace_back();
    item.Owner = &owner;
    item.material = material;
    item.Layer = owner.GetGameObject().Layer();
    item.SortingOrder = sortingOrder;
    item.Centre = owner.GetTransform().Position();
    // Without a material the item keeps its defaults: queue 2000, opaque, white and untextured.
    if (material) {
        item.Queue = material->RenderQueue;
        item.Blended = material->IsTransparent();
        item.WritesDepth = !item.Blended;
        item.Tint = material->color;
        item.texture = material->mainTexture.get();
    }
    return item;
}

std::span<DynamicVertex> DrawCollector::Vertices(DrawItem& item, std::uint32_t count) {
    item.mesh = nullptr;
    // An index rather than a pointer, so it stays right when the array moves.
    item.FirstVertex = static_cast<std::uint32_t>(_frame.Vertices.size());
    item.VertexCount = count;
    _frame.Vertices.resize(_frame.Vertices.size() + count);
    return {_frame.Vertices.data() + item.FirstVertex, count};
}

void DrawCollector::Ribbon(DrawItem& item, std::span<const Vector3> points, std::span<const float> widths,
                           std::span<const Color> colors, bool loop) {
    const size_t n = points.size();
    if (n < 2) {
        Vertices(item, 0);
        return;
    }
    const size_t segments = loop ? n : n - 1;
    auto width = [&](size_t i) { return widths.empty() ? 0.1f : widths[widths.size() == 1 ? 0 : i % widths.size()]; };
    auto color = [&](size_t i) {
        return colors.empty() ? Color::White() : colors[colors.size() == 1 ? 0 : i % colors.size()];
    };
    // The side offset at each point: across the mean direction of its two segments, in the view plane.
    auto side = [&](size_t i) {
        // An open strip's end has one neighbour, so its only segment stands in for the other.
        // Adding n - 1 before the modulo steps back without unsigned underflow: i = 0 gives n - 1.
        const Vector3 prev = (i > 0 || loop) ? points[i] - points[(i + n - 1) % n] : points[1] - points[0];
        const Vector3 next = (i + 1 < n || loop) ? points[(i + 1) % n] - points[i] : points[n - 1] - points[n - 2];
        Vector3 direction = (prev.Normalized() + next.Normalized());
        // Where the strip doubles back the two directions cancel, leaving no side to take.
        if (direction.SqrMagnitude() < 1e-8f) direction = next;
        const Vector3 across = Vector3::Cross(direction, Vector3::Forward()).Normalized();
        return across * (width(i) * 0.5f);
    };
    std::span<DynamicVertex> out = Vertices(item, static_cast<std::uint32_t>(segments * 6));
    const float total = static_cast<float>(segments);
    for (size_t s = 0; s < segments; ++s) {
        const size_t a = s, b = (s + 1) % n;
        const Vector3 sa = side(a), sb = side(b);
        // Texture u advances by segment, not by length: with 4 segments, the second runs from 0.25
        // to 0.5.
        const float ua = s / total, ub = (s + 1) / total;
        Quad(out.data() + s * 6, {points[a] - sa, {ua, 0}, color(a)}, {points[a] + sa, {ua, 1}, color(a)},
             {points[b] + sb, {ub, 1}, color(b)}, {points[b] - sb, {ub, 0}, color(b)});
    }
}

}  // namespace engine
