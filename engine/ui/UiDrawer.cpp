/*
 * Walks the canvas trees and appends draw items with ready vertices to a collector. Collect picks
 * the root canvases, sorts them and gives each a Pass, the facts its whole tree shares; Walk goes
 * down that tree, carrying sorting order and clip area by value. DrawGraphic resolves colour and
 * corners, then hands over to DrawImage or DrawText, or writes a plain quad. Begin fills the parts
 * of an item common to these, reading the two mask flags that Walk sets just before drawing and
 * clears afterwards. The root and line lists are scratch buffers kept between calls.
 */
#include "engine/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How many screen pixels a world unit covers at a scene canvas, seen through the main camera.
float ScreenPixelsPerUnit(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    if (!camera) return 1;
    // An orthographic view is twice its size high, so 1080 pixels at size 5 give 1080 / 10 = 108
    // pixels a unit.
    const float height = camera->PixelRect().height;
    if (camera->Orthographic()) return height / std::max(2 * camera->OrthographicSize(), 1e-3f);
    const Transform& eye = camera->GetTransform();
    // Depth is measured along the view direction, not as straight distance, because the visible
    // height depends on that alone. A canvas behind the camera gives a negative depth, which the
    // next line raises to 0.001.
    const float depth = Vector3::Dot(canvas.GetTransform().Position() - eye.Position(), eye.Forward());
    // The visible height at that depth: a 60 degree view at depth 10 spans about 11.55 units, so
    // 1080 pixels give about 93.5 a unit.
    const float span = 2 * std::max(depth, 1e-3f) * std::tan(camera->FieldOfView() * Mathf::Deg2Rad / 2);
    return height / std::max(span, 1e-3f);
}

}  // namespace

void UiDrawer::Collect(DrawCollector& collector, Vector2 screen) {
    _roots.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) _roots.push_back(canvas);
    // Stable by sorting order: equal orders keep the order they were enabled in.
    InsertionSort(_roots.begin(), _roots.end(),
                  [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : _roots) {
        Pass pass;
        pass.camera = canvas->ViewCamera();
        // A screen-space canvas without a camera is drawn as an overlay; a world-space one never
        // is.
        pass.Overlay = !pass.camera && canvas->GetRenderMode() != RenderMode::WorldSpace;
        pass.View = {0, 0, screen.x, screen.y};
        pass.ReferencePixelsPerUnit = canvas->ReferencePixelsPerUnit();
        if (canvas->GetRenderMode() == RenderMode::WorldSpace) pass.ScreenPixelsPerUnit = ScreenPixelsPerUnit(*canvas);
        if (pass.camera) {
            pass.ToWorld = canvas->CanvasToWorldMatrix();
            pass.View = pass.camera->PixelRect();
            // The middle of the view, taken through the canvas matrix, becomes the one sort point
            // of the whole tree. Separate centres would let depth sorting break the hierarchy
            // order.
            pass.Centre = pass.ToWorld.MultiplyPoint3x4({pass.View.Center().x, pass.View.Center().y, 0});
        }
        Walk(collector, canvas->GetTransform(), pass, canvas->SortingOrder(), {});
    }
}

// The node's own graphics come first, then its renderers, then its children, so children cover
// their parent. Order and clip are copies: what a nested canvas or a mask changes reaches its own
// subtree and not its siblings. An inactive object ends the walk for everything below it.
void UiDrawer::Walk(DrawCollector& collector, Transform& node, const Pass& pass, int order, Clip clip) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled())
        order = nested->SortingOrder();
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->IsActiveAndEnabled();
    const bool hiddenShape = masking && !mask->ShowMaskGraphic();
    // The subtree is searched only when the shape is hidden, as a visible shape is drawn in either
    // case.
    const bool hiddenMarks = hiddenShape && ReadsStencil(node);
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // A hidden shape that no descendant tests against would add nothing to the picture, so it
        // gets no item.
        if (hiddenShape && !hiddenMarks) continue;
        // Begin reads these flags, so they must be set before the draw and cleared after it, or
        // later graphics would write stencil too.
        _maskShape = masking;
        _maskHidden = hiddenShape;
        DrawGraphic(collector, *graphic, pass, order, clip);
        _maskShape = _maskHidden = false;
    }
    if (pass.Overlay || pass.camera)
        for (const auto& component : object.Components())
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()))
                Host(collector, *renderer, pass, clip);
    // Clip rectangles are screen pixels: a canvas in the scene is not clipped.
    if (masking && (pass.Overlay || pass.camera)) {
        // The clip is narrowed after the node itself is drawn, so a mask cuts its descendants and
        // not its own graphic. Corners 0 and 2 are opposite ones, and min and max keep the area
        // upright when the rectangle is mirrored.
        if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            Rect area = Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                         std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
            // Nested masks intersect: x from 0 to 100 inside x from 60 to 200 leaves 60 to 100.
            // Masks that do not meet give a negative size, which ClipItem raises to 0 so that
            // nothing shows.
            if (clip.Active)
                area =
                    Rect::MinMaxRect(std::max(area.XMin(), clip.Area.XMin()), std::max(area.YMin(), clip.Area.YMin()),
                                     std::min(area.XMax(), clip.Area.XMax()), std::min(area.YMax(), clip.Area.YMax()));
            clip = {true, area};
        }
    }
    for (Transform* child : node.Children()) Walk(collector, *child, pass, order, clip);
}

// Searches depth first and stops at the first hit. The node's own graphics are not examined, and a
// material without the property counts as not testing.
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

// Adds an item with the state shared by images, text and plain graphics. The caller still has to
// set the centre, any texture and the vertices.
DrawItem& UiDrawer::Begin(DrawCollector& collector, const Graphic& graphic, const Pass& pass, int order,
                          const Clip& clip) {
    DrawItem& item = collector.Add(graphic, &Material::DefaultSprite(), order);
    item.Overlay = pass.Overlay;
    item.camera = pass.camera;
    // Colour travels in the vertices, so the item's own tint stays neutral; otherwise the two
    // would multiply.
    item.Tint = Color::White();
    item.texture = nullptr;
    item.WritesStencil = _maskShape;
    // A hidden mask shape still marks the stencil but leaves the colours alone.
    item.WritesColor = !_maskHidden;
    if (const Material* material = graphic.MaterialForRendering())
        item.StencilComp = static_cast<CompareFunction>(static_cast<int>(material->GetFloat("_StencilComp", 8)));
    // A stencil-tested graphic answers to the masks' shapes, not to their rectangles.
    const bool tested = item.StencilComp != CompareFunction::Always && item.StencilComp != CompareFunction::Disabled;
    if (!tested) ClipItem(item, pass, clip);
    return item;
}

// Turns the clip area from pixels into fractions of the view. In a 1920 by 1080 view at the
// origin, an area at (480, 270) sized 960 by 540 becomes (0.25, 0.25, 0.5, 0.5).
void UiDrawer::ClipItem(DrawItem& item, const Pass& pass, const Clip& clip) {
    const Rect& view = pass.View;
    // An empty view would divide by zero below, so the item is left as it was.
    if (!clip.Active || view.width <= 0 || view.height <= 0) return;
    item.Clipped = true;
    item.Clip = {(clip.Area.x - view.x) / view.width, (clip.Area.y - view.y) / view.height,
                 std::max(clip.Area.width, 0.0f) / view.width, std::max(clip.Area.height, 0.0f) / view.height};
}

// Works on items already in the collector, so the renderer's own draws must have been collected
// before this walk reaches it.
void UiDrawer::Host(DrawCollector& collector, const Renderer& renderer, const Pass& pass, const Clip& clip) {
    for (DrawItem& item : collector.ItemsOf(renderer)) {
        item.Overlay = pass.Overlay;
        item.camera = pass.camera;
        if (pass.camera) {
            // A mesh item is moved through its model matrix; one without a mesh has its positions
            // in its own vertices, so each of those is moved instead.
            if (item.mesh) item.Model = pass.ToWorld * item.Model;
            else
                for (DynamicVertex& vertex : collector.VerticesOf(item))
                    vertex.Position = pass.ToWorld.MultiplyPoint3x4(vertex.Position);
            item.Centre = pass.Centre;
        }
        ClipItem(item, pass, clip);
    }
}

void UiDrawer::DrawGraphic(DrawCollector& collector, const Graphic& graphic, const Pass& pass, int order,
                           const Clip& clip) {
    Color tint = graphic.GetColor();
    // The canvas groups' alpha is multiplied in here once, and images, text and plain quads all
    // receive the result.
    tint.a *= CanvasGroup::CombinedAlpha(graphic.GetTransform());
    // Leaving before Begin means a fully transparent graphic adds no item, and a mask shape at
    // zero alpha writes no stencil either.
    if (tint.a <= 0) return;
    // Text leaves before Begin is called, because it may turn out to have nothing to draw;
    // DrawText begins its own item once it knows.
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(collector, *text, pass, order, clip, tint);
        return;
    }
    Vector3 corners[4];
    graphic.Rect().GetWorldCorners(corners);
    for (Vector3& corner : corners) corner = pass.ToWorld.MultiplyPoint3x4(corner);
    DrawItem& item = Begin(collector, graphic, pass, order, clip);
    item.Centre = pass.camera ? pass.Centre : RectPoint(corners, 0.5f, 0.5f);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(collector, *image, pass, item, corners, tint);
        return;
    }
    // A graphic that is neither text, image nor raw image keeps this full rectangle and no
    // texture, giving a quad of plain colour.
    Rect uv{0, 0, 1, 1};
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        // The name is looked up among render textures first and loaded as an asset only if none
        // matches. An empty name leaves the item untextured.
        if (const RenderTexture* target = RenderTexture::Find(raw->Texture())) item.renderTexture = target;
        else if (!raw->Texture().empty()) item.texture = Texture2D::Load(raw->Texture()).get();
        uv = raw->UvRect();
    }
    RectQuad(collector.Vertices(item, 6).data(), corners, {0, 0, 1, 1}, uv, tint);
}

namespace {

/// The rectangle shrunk to the sprite's shape, centred.
void PreserveAspect(const Vector3 (&c)[4], Vector2 sprite, Vector3 (&corners)[4]) {
    // Corners run lower left, upper left, upper right, lower right, so 0 to 3 is the width and 0
    // to 1 the height.
    const float width = Vector3::Distance(c[0], c[3]), height = Vector3::Distance(c[0], c[1]);
    const float aspect = sprite.y > 0 ? sprite.x / sprite.y : 1.0f;
    float u = 1, v = 1;
    if (width > 0 && height > 0 && aspect > 0) {
        // Only the side that is too long shrinks: a square sprite in a 200 by 100 rectangle gets u
        // = 1 * 100 / 200 = 0.5 and spans x from 0.25 to 0.75. A rectangle without area keeps its
        // corners.
        if (width / height > aspect) u = aspect * height / width;
        else v = width / aspect / height;
    }
    for (int i = 0; i < 4; ++i) {
        const float x = (i == 2 || i == 3) ? 0.5f + u / 2 : 0.5f - u / 2;
        const float y = (i == 1 || i == 2) ? 0.5f + v / 2 : 0.5f - v / 2;
        corners[i] = RectPoint(c, x, y);
    }
}

/// Where a radial fill turns about (centre, an edge's middle or a corner) and where its sweep
/// starts, in degrees counter-clockwise from +x in (u, v).
struct RadialSweep {
    // In fractions of the rectangle, (0, 0) being lower left. The defaults for pivot and degrees
    // are those of a full-circle fill, which sets only the start.
    Vector2 Pivot{0.5f, 0.5f};
    float Start = 90;
    float Degrees = 360;
};

RadialSweep SweepOf(const Image& image, FillMethod method) {
    RadialSweep sweep;
    // Keeps the two lowest bits, so the index stays within 0 to 3 and the four-entry tables are
    // never overrun.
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
    // Holds the shortest distance to a side that the ray heads for. From the centre at 45 degrees
    // both sides are about 0.707 away, which gives the corner (1, 1). The small thresholds skip
    // sides the ray runs parallel to, where the division would blow up.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - pivot.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -pivot.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - pivot.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -pivot.y / d.y);
    return Vector2{pivot.x + d.x * t, pivot.y + d.y * t};
}

/// A fan from the sweep's pivot over the filled part of the sweep, each ray cut at the edge.
void RadialFill(std::span<DynamicVertex> out, int steps, const Vector3 (&corners)[4], const Rect& uv,
                const RadialSweep& sweep, float fill, float direction, Color tint) {
    // One point in the unit square gives both the position and the texture coordinate, so the
    // picture stays in place while the fan uncovers it.
    auto vertex = [&](Vector2 p) {
        return DynamicVertex{RectPoint(corners, p.x, p.y), {uv.x + p.x * uv.width, uv.y + p.y * uv.height}, tint};
    };
    const DynamicVertex centre = vertex(sweep.Pivot);
    for (int i = 0; i < steps; ++i) {
        // The product is already a float when it is divided by steps, so there is no integer
        // division. The end of one step is computed like the start of the next, which leaves no
        // gap between triangles.
        const Vector2 a = EdgePoint(sweep.Pivot, sweep.Start + direction * sweep.Degrees * fill * i / steps);
        const Vector2 b = EdgePoint(sweep.Pivot, sweep.Start + direction * sweep.Degrees * fill * (i + 1) / steps);
        // The ray's ends may straddle a corner; the chord then cuts it, by at most 1/48 of a turn.
        out[static_cast<size_t>(i) * 3] = centre;
        out[static_cast<size_t>(i) * 3 + 1] = vertex(a);
        out[static_cast<size_t>(i) * 3 + 2] = vertex(b);
    }
}

/// The sprite's cut for a sliced or tiled image: its borders in canvas units, where a sprite
/// of the canvas's reference pixels per unit shows a pixel a unit.
Slicing SlicingOf(const Image& image, const Sprite& sprite, float referencePixelsPerUnit) {
    // Needs a sprite with a texture, which DrawImage checks before calling.
    const Rect pixels = sprite.PixelRect();
    // With 100 reference pixels and a sprite of 200 pixels per unit the factor is 0.5, so a 20
    // pixel border becomes 10 canvas units.
    const float toUnits = sprite.PixelsPerUnit > 0 ? referencePixelsPerUnit / sprite.PixelsPerUnit : 1.0f;
    const Vector4& border = sprite.Border;
    const float width = static_cast<float>(sprite.texture->Width()),
                height = static_cast<float>(sprite.texture->Height());
    Slicing slicing;
    slicing.Size = image.Rect().GetRect().Size();
    slicing.Border = border * toUnits;
    slicing.Uv = sprite.UvRect();
    // Border x and z are horizontal and y and w vertical, so each is divided by the matching
    // texture side.
    slicing.UvBorder = {border.x / width, border.y / height, border.z / width, border.w / height};
    // The repeated tile is the sprite without its borders: 64 pixels wide with 8 on both sides
    // leaves 48, then scaled to canvas units.
    if (image.Type() == ImageType::Tiled)
        slicing.Tile = Vector2{pixels.width - border.x - border.z, pixels.height - border.y - border.w} * toUnits;
    slicing.FillCenter = image.FillCenter();
    return slicing;
}

}  // namespace

void UiDrawer::DrawImage(DrawCollector& collector, const Image& image, const Pass& pass, DrawItem& item,
                         const Vector3 (&c)[4], Color tint) {
    const std::shared_ptr<const Sprite> sprite = image.Sprite().empty() ? nullptr : Sprite::Load(image.Sprite());
    const bool textured = sprite && sprite->texture;
    item.texture = textured ? sprite->texture.get() : nullptr;
    const Rect uv = textured ? sprite->UvRect() : Rect(0, 0, 1, 1);
    const ImageType type = image.Type();
    // Without a texture there is nothing to slice, so such an image falls through to the simple
    // quad. Sliced and tiled images use the full rectangle and ignore the aspect setting.
    if ((type == ImageType::Sliced || type == ImageType::Tiled) && textured) {
        const SliceGrid grid(SlicingOf(image, *sprite, pass.ReferencePixelsPerUnit));
        grid.Write(collector.Vertices(item, grid.VertexCount()), c, tint);
        return;
    }
    Vector3 corners[4] = {c[0], c[1], c[2], c[3]};
    if (image.PreserveAspect() && textured) PreserveAspect(c, sprite->PixelRect().Size(), corners);
    const Rect full{0, 0, 1, 1};
    const float fill = image.FillAmount();
    if (type != ImageType::Filled || fill >= 1) {
        RectQuad(collector.Vertices(item, 6).data(), corners, full, uv, tint);
        return;
    }
    if (fill <= 0) {
        // The item was already added by Begin, so an empty fill asks for zero vertices rather than
        // just returning.
        collector.Vertices(item, 0);
        return;
    }
    const FillMethod method = image.GetFillMethod();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const bool fromEnd = image.FillOrigin() == 1;  // right or top
        // A horizontal fill of 0.25 from the end covers x from 0.75 to 1. The texture rectangle is
        // cut by the same part, so the picture is uncovered, not squeezed.
        Rect part = method == FillMethod::Horizontal ? Rect(fromEnd ? 1 - fill : 0, 0, fill, 1)
                                                     : Rect(0, fromEnd ? 1 - fill : 0, 1, fill);
        RectQuad(collector.Vertices(item, 6).data(), corners, part, SubRect(uv, part), tint);
        return;
    }
    const RadialSweep sweep = SweepOf(image, method);
    constexpr int Steps = 48;
    // The step count follows the angle covered: half of a full circle takes 24 triangles, and 0.3
    // of a 90 degree sweep gives 3.6, rounded up to 4. At least one remains for a tiny fill.
    const int steps = std::max(1, static_cast<int>(std::ceil(Steps * fill * sweep.Degrees / 360.0f)));
    RadialFill(collector.Vertices(item, static_cast<std::uint32_t>(steps * 3)), steps, corners, uv, sweep, fill,
               image.FillClockwise() ? -1.0f : 1.0f, tint);
}

void UiDrawer::DrawText(DrawCollector& collector, const Text& text, const Pass& pass, int order, const Clip& clip,
                        Color tint) {
    const std::vector<RichGlyph>& glyphs = text.Glyphs();
    if (glyphs.empty()) return;
    Font& font = text.GetFont();
    const int size = text.FontSize();
    // Glyphs are rasterised at the pixels they cover on screen, so they stay sharp when scaled.
    const Matrix4x4 toWorld = text.GetTransform().LocalToWorldMatrix();
    // The vertical scale alone decides the glyph size. Size 20 at a scale of 1.5 is rasterised at
    // 30 pixels, and the lower bounds keep a flattened text from asking for 0.
    const float scale = std::max(toWorld.LossyScale().y * pass.ScreenPixelsPerUnit, 1e-3f);
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
    GlyphAtlas* atlas = GlyphAtlas::For(font.File(), pixels);
    if (!atlas) return;
    // The atlas may hold smaller glyphs than asked for (huge text); they are scaled up to size.
    const float toLocal = static_cast<float>(size) / static_cast<float>(atlas->PixelSize());

    // Lines come from the text's own breaking rules, so what is drawn agrees with what layouts
    // measured.
    text.BreakLines(_lines);
    const Rect rect = text.Rect().GetRect();
    const float lineHeight = font.LineHeight(size) * text.LineSpacing();
    const float block = lineHeight * static_cast<float>(_lines.size());
    const int anchor = static_cast<int>(text.Alignment());
    // This relies on the order of TextAnchor: LowerCenter is 7, giving column 1 and row 2.
    const int column = anchor % 3, row = anchor / 3;  // 0 upper/left, 1 middle, 2 lower/right
    // The top edge of the block of lines. With a rectangle from -50 to 50 and a block 40 high, it
    // is 50, 20 or -10 for the upper, middle and lower rows.
    const float top = row == 0 ? rect.YMax() : (row == 1 ? rect.Center().y + block / 2 : rect.YMin() + block);

    const int visible = text.VisibleCharacterCount();
    // This count sizes the vertex buffer, so its tests for visible glyphs and spaces must match
    // those of the writing loop below; a mismatch would overrun the buffer or leave part of it
    // unwritten.
    int quads = 0;
    for (const Text::Line& line : _lines)
        for (int i = line.First; i < line.End && i < visible; ++i) quads += glyphs[static_cast<size_t>(i)].Code != ' ';
    const bool outlined = text.Look() == TextLook::Outline && text.OutlineWidth() > 0;
    const int copies = outlined ? 9 : 1;  // eight offset copies in the outline colour, then the face
    // Text of spaces alone stops here, before an item is added.
    if (quads == 0) return;

    DrawItem& item = Begin(collector, text, pass, order, clip);
    item.texture = atlas->Texture().get();
    const Matrix4x4 place = pass.ToWorld * toWorld;
    item.Centre = pass.camera ? pass.Centre : place.MultiplyPoint3x4({rect.Center().x, rect.Center().y, 0});
    auto out = collector.Vertices(item, static_cast<std::uint32_t>(quads * copies * 6));
    Color outline = text.OutlineColor();
    // The outline fades together with the text and its canvas groups.
    outline.a *= tint.a;
    size_t written = 0;
    // Outline copies are shifted in steps of 45 degrees, from 0 to 315. The unshifted face comes
    // last so that it covers them.
    for (int copy = 0; copy < copies; ++copy) {
        const bool face = copy == copies - 1;
        const float angle = copy * Mathf::PI / 4;
        const Vector2 shift = face ? Vector2{} : Vector2{std::cos(angle), std::sin(angle)} * text.OutlineWidth();
        float baseline = top - font.Ascender(size);
        for (const Text::Line& line : _lines) {
            // Alignment uses the whole line's width even when fewer characters are visible, so a
            // line being revealed bit by bit does not slide.
            float pen =
                column == 0 ? rect.XMin() : (column == 1 ? rect.Center().x - line.Width / 2 : rect.XMax() - line.Width);
            // Reset for each line, so no kerning is applied across a line break.
            char32_t previous = 0;
            for (int i = line.First; i < line.End && i < visible; ++i) {
                const RichGlyph& rich = glyphs[static_cast<size_t>(i)];
                if (previous) pen += font.Kerning(previous, rich.Code, size);
                previous = rich.Code;
                const float advance = font.Advance(rich.Code, size);
                if (rich.Code != ' ') {
                    // A colour tag replaces the graphic's colour on the face only, and the next
                    // line still applies the overall alpha to it, so tagged text fades too.
                    Color color = face ? (rich.HasTint ? rich.Tint : tint) : outline;
                    if (face && rich.HasTint) color.a *= tint.a;
                    const Glyph* glyph = atlas->Get(rich.Code);
                    Vector3 corners[4];
                    // Atlas measures are scaled back to local units: with size 20 and an atlas at
                    // 30 pixels, an offset of 3 becomes 2.
                    const Vector2 low{pen + shift.x + (glyph ? glyph->Offset.x * toLocal : 0),
                                      baseline + shift.y + (glyph ? glyph->Offset.y * toLocal : 0)};
                    // A glyph the atlas cannot supply still writes six vertices, collapsed to a
                    // point, which keeps the number written equal to the number counted.
                    const Vector2 high = glyph ? low + glyph->Size * toLocal : low;
                    corners[0] = place.MultiplyPoint3x4({low.x, low.y, 0});
                    corners[1] = place.MultiplyPoint3x4({low.x, high.y, 0});
                    corners[2] = place.MultiplyPoint3x4({high.x, high.y, 0});
                    corners[3] = place.MultiplyPoint3x4({high.x, low.y, 0});
                    RectQuad(out.data() + written, corners, {0, 0, 1, 1}, glyph ? glyph->Uv : Rect(), color);
                    written += 6;
                }
                // Outside the test for spaces, because a space draws nothing but must still move
                // the pen.
                pen += advance;
            }
            baseline -= lineHeight;
        }
    }
}

}  // namespace engine
