#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/serial/MathCodecs.h"

namespace engine {

class RectTransform;

enum class RenderMode {
    /// Drawn over everything in screen pixels.
    ScreenSpaceOverlay,
    /// Laid out in screen pixels, drawn by its camera.
    ScreenSpaceCamera,
    /// A rectangle placed in the scene (not hit by the event system).
    WorldSpace,
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// How a canvas that scales with the screen meets a screen of another shape than its reference:
/// by a blend of width and height, or whole inside the screen (expand: the canvas grows on the
/// longer side), or filling it (shrink: the reference is cut on the longer side).
enum class CanvasScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The root of a UI tree. A screen-space root canvas spans the screen (a camera canvas: its
/// camera's rect): its rectangle is that size divided by the scale factor, and one canvas unit
/// is `ScaleFactor()` pixels, so its world space is screen pixels from the lower left. Canvases
/// are raycast and drawn by sorting order (higher on top); a nested canvas shares its root's
/// order unless it overrides.
class Canvas : public Behaviour {
public:
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    /// The camera that draws a screen-space-camera canvas. Layout stays in screen pixels either
    /// way (a scene point follows the UI through WorldToScreenPoint); the camera shows that
    /// rectangle on its plane `PlaneDistance()` in front of it.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    /// The camera this root canvas is drawn and hit through: its world camera when it is a
    /// screen-space-camera canvas and that camera is enabled; null draws it as an overlay.
    Camera* ViewCamera() const;
    /// Canvas world space (screen pixels) to where its camera shows it, on the camera's plane
    /// at the plane distance; the identity without a view camera.
    Matrix4x4 CanvasToWorldMatrix() const;
    /// The canvas point (world space, pixels) that the screen point shows, seen through the
    /// view camera; false when the point is outside that camera's view.
    bool ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint) const;
    /// A sprite of this many pixels a unit shows one pixel a canvas unit (sliced images size
    /// their borders by it).
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 scales with the width, 1 with the height, between blends them.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    CanvasScreenMatchMode ScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(CanvasScreenMatchMode mode);
    /// Pixels per canvas unit.
    float ScaleFactor() const { return _scaleFactor; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    RectTransform& Rect() const;

    /// Fits a screen-space root canvas to the screen (when the screen or the scaling changed).
    void Refresh();
    /// Refreshes every enabled canvas; the event system and drawing call it each frame.
    static void RefreshAll();
    /// Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_renderMode", _renderMode);
        v("_sortingOrder", _sortingOrder);
        v("_overrideSorting", _overrideSorting);
        v("_worldCamera", _worldCamera);
        v("_planeDistance", _planeDistance);
        v("_scaleMode", _scaleMode);
        v("_referenceResolution", _referenceResolution);
        v("_screenMatchMode", _screenMatchMode);
        v("_matchWidthOrHeight", _matchWidthOrHeight);
        v("_referencePixelsPerUnit", _referencePixelsPerUnit);
    }

private:
    void Fit(bool force);
    /// The size of the rectangle the tree below was laid out in before its first fit.
    Vector2 LayoutSize(const engine::Rect& area) const;
    bool ScalesWithScreen() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    CanvasScreenMatchMode _screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
    float _scaleFactor = 1.0f;
    Vector2 _fittedScreen{-1.0f, -1.0f};
    engine::Rect _fittedArea{0.0f, 0.0f, -1.0f, -1.0f};
    bool _settled = false;
};

}  // namespace engine
