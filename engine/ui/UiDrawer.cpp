#include "engine/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Material& UiMaterial() {
    static const Material material = [] {
        Material m("Sprite");
        m.RenderQueue = Material::TransparentQueue;
        return m;
    }();
    return material;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }

// A point of the rectangle spanned by the corners (lower left, upper left, upper right, lower
// right) at normalised (u, v).
Vector3 At(const Vector3 (&c)[4], float u, float v) { return Lerp(Lerp(c[0], c[3], u), Lerp(c[1], c[2], u), v); }

void Quad(std::span<DynamicVertex> out, size_t at, const Vector3 (&c)[4], Rect uv, Rect part, Color tint) {
    auto vertex = [&](float u, float v) {
        const float x = part.x + u * part.width, y = part.y + v * part.height;
        return DynamicVertex{At(c, x, y), {uv.x + x * uv.width, uv.y + y * uv.height}, tint};
    };
    DrawCollector::Quad(out.data() + at, vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0));
}

}  // namespace

void UiDrawer::Collect(DrawCollector& collector, Vector2 screen) {
    _screen = screen;
    _roots.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) _roots.push_back(canvas);
    // Stable by sorting order: equal orders keep the order they were enabled in.
    for (size_t i = 1; i < _roots.size(); ++i)
        for (size_t j = i; j > 0 && _roots[j]->SortingOrder() < _roots[j - 1]->SortingOrder(); --j)
            std::swap(_roots[j], _roots[j - 1]);
    for (Canvas* canvas : _roots)
        Walk(collector, canvas->GetTransform(), canvas->SortingOrder(), canvas->GetRenderMode() != RenderMode::WorldSpace, {});
}

void UiDrawer::Walk(DrawCollector& collector, Transform& node, int order, bool overlay, Clip clip) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->IsActiveAndEnabled();
    const bool hiddenShape = masking && !mask->ShowMaskGraphic();
    const bool hiddenMarks = hiddenShape && ReadsStencil(node);
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (hiddenShape && !hiddenMarks) continue;
        _maskShape = masking;
        _maskHidden = hiddenShape;
        DrawGraphic(collector, *graphic, order, overlay, clip);
        _maskShape = _maskHidden = false;
    }
    if (masking && overlay) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            Rect area = Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                         std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
            if (clip.Active)
                area = Rect::MinMaxRect(std::max(area.XMin(), clip.Area.XMin()), std::max(area.YMin(), clip.Area.YMin()),
                                        std::min(area.XMax(), clip.Area.XMax()), std::min(area.YMax(), clip.Area.YMax()));
            clip = {true, area};
        }
    }
    for (Transform* child : node.Children()) Walk(collector, *child, order, overlay, clip);
}

bool UiDrawer::ReadsStencil(const Transform& node) {
    for (const Transform* child : node.Children()) {
        for (const auto& component : child->GetGameObject().Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            const Material* material = graphic ? graphic->MaterialForRendering() : nullptr;
            if (material && material->GetFloat("_StencilComp", 8) != 8) return true;
        }
        if (ReadsStencil(*child)) return true;
    }
    return false;
}

DrawItem& UiDrawer::Begin(DrawCollector& collector, const Graphic& graphic, int order, bool overlay, const Clip& clip) {
    DrawItem& item = collector.Add(graphic, &UiMaterial(), order);
    item.Overlay = overlay;
    item.Tint = Color::White();
    item.texture = nullptr;
    item.WritesStencil = _maskShape;
    item.WritesColor = !_maskHidden;
    if (const Material* material = graphic.MaterialForRendering())
        item.StencilComp = static_cast<CompareFunction>(static_cast<int>(material->GetFloat("_StencilComp", 8)));
    // A stencil-tested graphic answers to the masks' shapes, not to their rectangles.
    const bool tested = item.StencilComp != CompareFunction::Always && item.StencilComp != CompareFunction::Disabled;
    if (clip.Active && !tested && _screen.x > 0 && _screen.y > 0) {
        item.Clipped = true;
        item.Clip = {clip.Area.x / _screen.x, clip.Area.y / _screen.y, std::max(clip.Area.width, 0.0f) / _screen.x,
                     std::max(clip.Area.height, 0.0f) / _screen.y};
    }
    return item;
}

void UiDrawer::DrawGraphic(DrawCollector& collector, const Graphic& graphic, int order, bool overlay, const Clip& clip) {
    Color tint = graphic.GetColor();
    tint.a *= CanvasGroup::CombinedAlpha(graphic.GetTransform());
    if (tint.a <= 0) return;
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(collector, *text, graphic, order, overlay, clip, tint);
        return;
    }
    Vector3 corners[4];
    graphic.Rect().GetWorldCorners(corners);
    DrawItem& item = Begin(collector, graphic, order, overlay, clip);
    item.Centre = At(corners, 0.5f, 0.5f);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(collector, *image, item, corners, tint);
        return;
    }
    Rect uv{0, 0, 1, 1};
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (!raw->Texture().empty()) item.texture = Texture2D::Load(raw->Texture()).get();
        uv = raw->UvRect();
    }
    Quad(collector.Vertices(item, 6), 0, corners, uv, {0, 0, 1, 1}, tint);
}

namespace {

/// The rectangle shrunk to the texture's shape, centred.
void PreserveAspect(const Vector3 (&c)[4], const Texture2D& texture, Vector3 (&corners)[4]) {
    const float width = Vector3::Distance(c[0], c[3]), height = Vector3::Distance(c[0], c[1]);
    const float aspect = static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
    float u = 1, v = 1;
    if (width > 0 && height > 0) {
        if (width / height > aspect) u = aspect * height / width;
        else v = width / aspect / height;
    }
    for (int i = 0; i < 4; ++i) {
        const float x = (i == 2 || i == 3) ? 0.5f + u / 2 : 0.5f - u / 2;
        const float y = (i == 1 || i == 2) ? 0.5f + v / 2 : 0.5f - v / 2;
        corners[i] = At(c, x, y);
    }
}

/// Where a radial fill turns about (centre, an edge's middle or a corner) and where its sweep
/// starts, in degrees counter-clockwise from +x in (u, v).
struct RadialSweep {
    Vector2 Pivot{0.5f, 0.5f};
    float Start = 90;
    float Degrees = 360;
};

RadialSweep SweepOf(const Image& image, FillMethod method) {
    RadialSweep sweep;
    const int origin = image.FillOrigin() & 3;
    if (method == FillMethod::Radial180) {
        static constexpr Vector2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float starts[4] = {180, 90, 0, 270};
        sweep = {pivots[origin], starts[origin], 180};
    } else if (method == FillMethod::Radial90) {
        static constexpr Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float starts[4] = {90, 0, 270, 180};
        sweep = {pivots[origin], starts[origin], 90};
    } else {
        static constexpr float starts[4] = {270, 180, 90, 0};  // bottom, right, top, left
        sweep.Start = starts[origin];
    }
    // A partial sweep runs from one edge to the other; clockwise starts at the far edge.
    if (method != FillMethod::Radial360 && image.FillClockwise()) sweep.Start += sweep.Degrees;
    return sweep;
}

/// The point where the ray from `pivot` at `degrees` leaves the unit square.
Vector2 EdgePoint(Vector2 pivot, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - pivot.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -pivot.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - pivot.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -pivot.y / d.y);
    return Vector2{pivot.x + d.x * t, pivot.y + d.y * t};
}

/// A fan from the sweep's pivot over the filled part of the sweep, each ray cut at the edge.
void RadialFill(std::span<DynamicVertex> out, int steps, const Vector3 (&corners)[4], const RadialSweep& sweep,
                float fill, float direction, Color tint) {
    const DynamicVertex centre{At(corners, sweep.Pivot.x, sweep.Pivot.y), sweep.Pivot, tint};
    for (int i = 0; i < steps; ++i) {
        const Vector2 a = EdgePoint(sweep.Pivot, sweep.Start + direction * sweep.Degrees * fill * i / steps);
        const Vector2 b = EdgePoint(sweep.Pivot, sweep.Start + direction * sweep.Degrees * fill * (i + 1) / steps);
        // The ray's ends may straddle a corner; the chord then cuts it, by at most 1/48 of a turn.
        out[static_cast<size_t>(i) * 3] = centre;
        out[static_cast<size_t>(i) * 3 + 1] = {At(corners, a.x, a.y), a, tint};
        out[static_cast<size_t>(i) * 3 + 2] = {At(corners, b.x, b.y), b, tint};
    }
}

}  // namespace

void UiDrawer::DrawImage(DrawCollector& collector, const Image& image, DrawItem& item, const Vector3 (&c)[4], Color tint) {
    std::shared_ptr<Texture2D> texture = image.Sprite().empty() ? nullptr : Texture2D::Load(image.Sprite());
    item.texture = texture.get();
    Vector3 corners[4] = {c[0], c[1], c[2], c[3]};
    if (image.PreserveAspect() && texture) PreserveAspect(c, *texture, corners);
    const Rect full{0, 0, 1, 1};
    const float fill = image.FillAmount();
    if (image.Type() != ImageType::Filled || fill >= 1) {
        Quad(collector.Vertices(item, 6), 0, corners, full, full, tint);
        return;
    }
    if (fill <= 0) {
        collector.Vertices(item, 0);
        return;
    }
    const FillMethod method = image.GetFillMethod();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const bool fromEnd = image.FillOrigin() == 1;  // right or top
        Rect part = method == FillMethod::Horizontal ? Rect(fromEnd ? 1 - fill : 0, 0, fill, 1)
                                                     : Rect(0, fromEnd ? 1 - fill : 0, 1, fill);
        Quad(collector.Vertices(item, 6), 0, corners, full, part, tint);
        return;
    }
    const RadialSweep sweep = SweepOf(image, method);
    constexpr int Steps = 48;
    const int steps = std::max(1, static_cast<int>(std::ceil(Steps * fill * sweep.Degrees / 360.0f)));
    RadialFill(collector.Vertices(item, static_cast<std::uint32_t>(steps * 3)), steps, corners, sweep, fill,
               image.FillClockwise() ? -1.0f : 1.0f, tint);
}

void UiDrawer::DrawText(DrawCollector& collector, const Text& text, const Graphic& graphic, int order, bool overlay,
                        const Clip& clip, Color tint) {
    const std::vector<RichGlyph>& glyphs = text.Glyphs();
    if (glyphs.empty()) return;
    Font& font = text.GetFont();
    const int size = text.FontSize();
    // Glyphs are rasterised at the pixels they cover on screen, so they stay sharp when scaled.
    const Matrix4x4 toWorld = text.GetTransform().LocalToWorldMatrix();
    const float scale = std::max(toWorld.LossyScale().y, 1e-3f);
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
    GlyphAtlas* atlas = GlyphAtlas::For(font.File(), pixels);
    if (!atlas) return;
    // The atlas may hold smaller glyphs than asked for (huge text); they are scaled up to size.
    const float toLocal = static_cast<float>(size) / static_cast<float>(atlas->PixelSize());

    text.BreakLines(_lines);
    const Rect rect = text.Rect().GetRect();
    const float lineHeight = font.LineHeight(size) * text.LineSpacing();
    const float block = lineHeight * static_cast<float>(_lines.size());
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3, row = anchor / 3;  // 0 upper/left, 1 middle, 2 lower/right
    const float top = row == 0 ? rect.YMax() : (row == 1 ? rect.Center().y + block / 2 : rect.YMin() + block);

    const int visible = text.VisibleCharacterCount();
    int quads = 0;
    for (const Text::Line& line : _lines)
        for (int i = line.First; i < line.End && i < visible; ++i) quads += glyphs[static_cast<size_t>(i)].Code != ' ';
    const bool outlined = text.Look() == TextLook::Outline && text.OutlineWidth() > 0;
    const int passes = outlined ? 9 : 1;  // eight offset copies in the outline colour, then the face
    if (quads == 0) return;

    DrawItem& item = Begin(collector, graphic, order, overlay, clip);
    item.texture = atlas->Texture().get();
    item.Centre = toWorld.MultiplyPoint3x4({rect.Center().x, rect.Center().y, 0});
    auto out = collector.Vertices(item, static_cast<std::uint32_t>(quads * passes * 6));
    Color outline = text.OutlineColor();
    outline.a *= tint.a;
    size_t written = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const bool face = pass == passes - 1;
        const float angle = pass * Mathf::PI / 4;
        const Vector2 shift = face ? Vector2{} : Vector2{std::cos(angle), std::sin(angle)} * text.OutlineWidth();
        float baseline = top - font.Ascender(size);
        for (const Text::Line& line : _lines) {
            float pen = column == 0 ? rect.XMin() : (column == 1 ? rect.Center().x - line.Width / 2 : rect.XMax() - line.Width);
            char32_t previous = 0;
            for (int i = line.First; i < line.End && i < visible; ++i) {
                const RichGlyph& rich = glyphs[static_cast<size_t>(i)];
                if (previous) pen += font.Kerning(previous, rich.Code, size);
                previous = rich.Code;
                const float advance = font.Advance(rich.Code, size);
                if (rich.Code != ' ') {
                    Color color = face ? (rich.HasTint ? rich.Tint : tint) : outline;
                    if (face && rich.HasTint) color.a *= tint.a;
                    const Glyph* glyph = atlas->Get(rich.Code);
                    Vector3 corners[4];
                    const Vector2 low{pen + shift.x + (glyph ? glyph->Offset.x * toLocal : 0),
                                      baseline + shift.y + (glyph ? glyph->Offset.y * toLocal : 0)};
                    const Vector2 high = glyph ? low + glyph->Size * toLocal : low;
                    corners[0] = toWorld.MultiplyPoint3x4({low.x, low.y, 0});
                    corners[1] = toWorld.MultiplyPoint3x4({low.x, high.y, 0});
                    corners[2] = toWorld.MultiplyPoint3x4({high.x, high.y, 0});
                    corners[3] = toWorld.MultiplyPoint3x4({high.x, low.y, 0});
                    Quad(out, written, corners, glyph ? glyph->Uv : Rect(), {0, 0, 1, 1}, color);
                    written += 6;
                }
                pen += advance;
            }
            baseline -= lineHeight;
        }
    }
}

}  // namespace engine
