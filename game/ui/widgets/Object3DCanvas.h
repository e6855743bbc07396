#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"

class Object3DCanvas;

/// A 3D object placed by a position on the virtual canvas of its Object3DCanvas.
class Object3DCanvasItem : public engine::Behaviour {
public:
    engine::Vector2 Size{1, 1};

    const engine::Vector2& Pivot() const { return _pivot; }
    const engine::Vector3& PositionOnCanvas() const { return _positionOnCanvas; }
    void SetPositionOnCanvas(const engine::Vector3& position) { _positionOnCanvas = position; }
    /// Its world position as last laid out.
    const engine::Vector3& CurrentPosition() const { return _currentPosition; }
    const engine::Vector2& AttachPoint() const { return _attachPivot; }

    /// Size = twice the extents of its mesh, else of its sprite, else (1, 1).
    void Init();
    void SetCanvas(Object3DCanvas* canvas) { _canvas = canvas; }
    void SetPosition(const engine::Vector3& position);
    void SetSize(engine::Vector2) {}

    template <class V>
    void Fields(V& v) {
        v("_positionOnCanvas", _positionOnCanvas);
        v("_pivot", _pivot);
        v("_attachPivot", _attachPivot);
        v("Size", Size);
        v("_canvas", _canvas);
        v("_pivotOffset", _pivotOffset);
        v("_currentPosition", _currentPosition);
    }

private:
    /// Virtual canvas pixels from the bottom left.
    engine::Vector3 _positionOnCanvas;
    engine::Vector2 _pivot{0.5f, 0.5f};
    engine::Vector2 _attachPivot{0.5f, 0.5f};
    engine::Ref<Object3DCanvas> _canvas;
    engine::Vector2 _pivotOffset;
    engine::Vector3 _currentPosition;
};

/// Reads its item each frame; the fit modes lay nothing out.
class Object3DCanvasItemFit : public engine::Behaviour {
public:
    enum class Fit : int { Horizontal = 0, Vertical = 1, Fill = 2 };

    template <class V>
    void Fields(V& v) {
        v("_fitType", _fitType);
    }
    void Update() override { _item = GetGameObject().GetComponent<Object3DCanvasItem>(); }

private:
    Fit _fitType = Fit::Horizontal;
    engine::Ref<Object3DCanvasItem> _item;
};

/// Lays 3D objects out in front of the camera by positions on a virtual 1920 x 1080 canvas, so
/// that they keep their place on screens of any size.
class Object3DCanvas : public engine::Behaviour {
public:
    /// With a camera, lays the items out; without, takes the main camera's place and waits.
    void Init();
    void RefreshCanvas();

    engine::Camera* GetCamera() const { return _camera.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_resolution", _resolution);
        v("_camera", _camera);
        v("_scale", _scale);
    }
    void Start() override { Init(); }

private:
    engine::Vector3 _resolution{1920, 1080, 0};
    engine::Ref<engine::Camera> _camera;
    bool _scale = false;
};
