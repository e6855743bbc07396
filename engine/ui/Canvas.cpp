/*
 * Keeps a list of the enabled canvases and fits screen-space root canvases to the screen, or to
 * their view camera's pixel rect. Enabling a canvas or changing a setting that affects its layout
 * forces a fit, while RefreshAll walks the list and refits only where the screen or the area has
 * changed. Fit works out the scale factor first, then writes the rectangle so that canvas world
 * space is screen pixels. With a view camera, CanvasToWorldMatrix carries those pixels onto the
 * camera's plane and ScreenToCanvasPoint goes back from a screen point.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Holds plain pointers that own nothing: OnEnable adds a canvas and OnDisable must take it out
// again.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return EnabledCanvases(); }

void Canvas::RefreshAll() {
    // Walks the live list, so nothing under Refresh may enable or disable a canvas: that would
    // invalidate the loop's iterators.
    for (Canvas* canvas : EnabledCanvases()) canvas->Refresh();
}

void Canvas::Awake() {
    // A canvas lays out its tree as rectangles.
    RectTransform::Ensure(GetGameObject());
}

void Canvas::OnEnable() {
    World::Current().System<CanvasUpdateSystem>();
    EnabledCanvases().push_back(this);
    // Forced because the screen remembered from an earlier enable may still match, which would
    // skip the fit.
    Fit(true);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

// Relies on Awake having made the transform a RectTransform; the cast itself checks nothing.
RectTransform& Canvas::Rect() const { return static_cast<RectTransform&>(GetTransform()); }

int Canvas::SortingOrder() const {
    if (IsRootCanvas() || _overrideSorting) return _sortingOrder;
    // The outermost canvas has no canvas above it, so this second call returns its own order and
    // goes no deeper.
    return const_cast<Canvas*>(this)->RootCanvas().SortingOrder();
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes all the way up and keeps the last canvas found, so the outermost wins, not the nearest.
    // Without one above, the result is this canvas.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    return *root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    Fit(true);
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    _scaleMode = mode;
    Fit(true);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Fit(true);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Mathf::Clamp01(match);
    Fit(true);
}

void Canvas::SetScreenMatchMode(CanvasScreenMatchMode mode) {
    _screenMatchMode = mode;
    Fit(true);
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera.Reset(camera);
    Fit(true);
}

Camera* Canvas::ViewCamera() const {
    if (_renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = _worldCamera.Get();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Matrix4x4 Canvas::CanvasToWorldMatrix() const {
    const Camera* camera = ViewCamera();
    if (!camera) return Matrix4x4::Identity();
    // From the corners of the camera's rect: steps of one pixel lose precision far away.
    const engine::Rect pixels = camera->PixelRect();
    const float d = _planeDistance;
    const Vector3 low = camera->ScreenToWorldPoint({pixels.XMin(), pixels.YMin(), d});
    // The world step for one canvas pixel: 800 pixels spanning 16 world units give 0.02. An empty
    // rect gives a zero step instead of a division by zero.
    const Vector3 right = pixels.width > 0
                              ? (camera->ScreenToWorldPoint({pixels.XMax(), pixels.YMin(), d}) - low) / pixels.width
                              : Vector3::Zero();
    const Vector3 up = pixels.height > 0
                           ? (camera->ScreenToWorldPoint({pixels.XMin(), pixels.YMax(), d}) - low) / pixels.height
                           : Vector3::Zero();
    // Depth in the canvas goes away from the camera, a pixel's width a pixel.
    const Vector3 forward = camera->GetTransform().Forward() * right.Magnitude();
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetColumn(0, Vector4(right, 0));
    m.SetColumn(1, Vector4(up, 0));
    m.SetColumn(2, Vector4(forward, 0));
    // `low` is where the rect's own corner lands, but this column must hold where pixel (0, 0)
    // lands, so it steps back by the rect's offset. With x at 100 and a step of 0.02, that is 2
    // units.
    m.SetColumn(3, Vector4(low - right * pixels.x - up * pixels.y, 1));
    return m;
}

bool Canvas::ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint) const {
    const Camera* camera = ViewCamera();
    if (!camera) {
        canvasPoint = screenPoint;
        return true;
    }
    const engine::Rect pixels = camera->PixelRect();
    if (screenPoint.x < pixels.XMin() || screenPoint.x > pixels.XMax() || screenPoint.y < pixels.YMin() ||
        screenPoint.y > pixels.YMax())
        return false;
    // Where the camera's ray meets the canvas plane, taken back into canvas space.
    const Matrix4x4 toWorld = CanvasToWorldMatrix();
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Vector3 normal = camera->GetTransform().Forward();
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray along the plane or away from it has no usable meeting point, and dividing by `facing`
    // would blow up.
    if (facing < 1e-6f) return false;
    // Column 3 is a point on the canvas plane. Its distance along the normal, divided by how much
    // of the ray runs that way, gives the length along the ray: 100 ahead at a facing of 0.8 is
    // 125.
    const float distance = Vector3::Dot(toWorld.GetColumn(3).Xyz() - ray.origin, normal) / facing;
    const Vector3 local = toWorld.Inverse().MultiplyPoint3x4(ray.GetPoint(distance));
    canvasPoint = {local.x, local.y};
    return true;
}

void Canvas::Refresh() { Fit(false); }

void Canvas::Fit(bool force) {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    // Setters can get here before Awake has put a RectTransform in place, so the type is checked
    // and the fit skipped.
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    const Vector2 screen(static_cast<float>(DeviceFacts::ScreenWidth()),
                         static_cast<float>(DeviceFacts::ScreenHeight()));
    const Camera* camera = ViewCamera();
    const engine::Rect area = camera ? camera->PixelRect() : engine::Rect(0, 0, screen.x, screen.y);
    // The screen is compared as well as the area, since the scale comes from the whole screen even
    // when a camera's rect sets the area. The negative starting values match no real screen.
    if (!force && screen == _fittedScreen && area == _fittedArea) return;
    _fittedScreen = screen;
    _fittedArea = area;
    _scaleFactor = 1.0f;
    if (ScalesWithScreen()) {
        const float byWidth = screen.x / _referenceResolution.x;
        const float byHeight = screen.y / _referenceResolution.y;
        // For a 1080x1920 reference on a 1080x2400 screen the ratios are 1 and 1.25. Expand takes
        // 1 (1080x2400 units), Shrink takes 1.25 (864x1920), and a match of 0.5 gives about 1.118.
        switch (_screenMatchMode) {
            case CanvasScreenMatchMode::Expand: _scaleFactor = std::min(byWidth, byHeight); break;
            case CanvasScreenMatchMode::Shrink: _scaleFactor = std::max(byWidth, byHeight); break;
            case CanvasScreenMatchMode::MatchWidthOrHeight:
                // Blend in log space, so matching halfway between a wide and a tall screen is fair.
                _scaleFactor = std::exp2(Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), _matchWidthOrHeight));
                break;
        }
    }
    // A screen of zero size ends up here; the size is divided by this factor below.
    if (_scaleFactor <= 0.0f || !std::isfinite(_scaleFactor)) _scaleFactor = 1.0f;
    // A loaded tree's local positions were saved in the rectangle it was laid out in, not in the
    // empty one it was loaded into: take that one first, so that the fit below keeps its anchors.
    if (!_settled) rect->AdoptRect(Vector2::Zero(), Vector2::Zero(), {0.5f, 0.5f}, LayoutSize(area));
    _settled = true;
    // With both anchors on one point, the size delta is the whole size, whatever the parent's.
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(area.Size() / _scaleFactor);
    rect->SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
    rect->SetLocalRotation(Quaternion::Identity());
    // The pivot is the centre, so placing it at the area's centre puts the lower left corner on
    // the area's corner.
    rect->SetPosition({area.Center().x, area.Center().y, 0.0f});
}

Vector2 Canvas::LayoutSize(const engine::Rect& area) const {
    // A canvas saved fitted keeps its size; one stretched over nothing was laid out at the
    // reference resolution.
    const Vector2 loaded = Rect().Size();
    const Vector2 fallback = ScalesWithScreen() ? _referenceResolution : area.Size() / _scaleFactor;
    // Each axis falls back by itself: a loaded (0, 1920) with a 1080x1920 reference gives (1080,
    // 1920). Fit must have set the scale factor before this runs.
    return {loaded.x > 0 ? loaded.x : fallback.x, loaded.y > 0 ? loaded.y : fallback.y};
}

bool Canvas::ScalesWithScreen() const {
    // A reference with a zero or negative side counts as no scaling, which keeps Fit from dividing
    // by it.
    return _scaleMode == CanvasScaleMode::ScaleWithScreenSize && _referenceResolution.x > 0 &&
           _referenceResolution.y > 0;
}

}  // namespace engine
