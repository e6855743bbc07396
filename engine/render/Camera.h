#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// Filled in by the drawing layer.
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A view of the scene along its transform's +z. Screen points are pixels from the bottom-left
/// corner of the screen; viewport points run 0..1 over the camera's rect; the z of a screen or
/// viewport point is the distance in front of the camera (along its forward axis).
class Camera : public Behaviour {
public:
    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// Every enabled camera, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();
    /// Every enabled camera into `out`, in the order they were enabled; no allocation once
    /// `out` has room (the drawing layer asks each frame).
    static void GetAllCameras(std::vector<Camera*>& out);

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the view's height in world units, for orthographic cameras.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees, for perspective cameras.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    /// Cameras draw in order of depth, lowest first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Layers this camera draws (bit per layer).
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool Renders(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask & (1 << layer)) != 0; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// The part of the screen it draws to, normalised.
    const Rect& GetRect() const { return _rect; }
    void SetRect(const Rect& rect) { _rect = rect; }
    RenderTexture* TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexture* texture) { _targetTexture = texture; }

    /// The camera's rect in screen pixels (the screen from DeviceFacts).
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// Camera space: x right, y up, z forward (the camera's local axes, without scale).
    Matrix4x4 WorldToCameraMatrix() const;
    /// Maps camera space to GL clip space.
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near plane through the point (perspective: away from the eye; orthographic:
    /// along the forward axis).
    Ray ScreenPointToRay(const Vector3& position) const;
    /// The main camera's ray through `position`; false when there is no main camera.
    static bool MainScreenPointToRay(const Vector3& position, Ray& ray);
    Ray ViewportPointToRay(const Vector3& position) const;

    /// Where a world point seen by `sceneCamera` lies for `canvasCamera`, on its plane at
    /// `canvasDistance`: how scene objects are followed by interface elements.
    static Vector3 WorldToCanvasPoint(const Camera& sceneCamera, const Camera& canvasCamera, const Vector3& worldPoint,
                                      float canvasDistance);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("orthographic", _orthographic);
        v("orthographicSize", _orthographicSize);
        v("fieldOfView", _fieldOfView);
        v("nearClipPlane", _nearClipPlane);
        v("farClipPlane", _farClipPlane);
        v("depth", _depth);
        v("cullingMask", _cullingMask);
        v("clearFlags", _clearFlags);
        v("backgroundColor", _backgroundColor);
        v("rect", _rect);
        v("targetTexture", _targetTextureName);
        v("targetTextureSize", _targetTextureSize);
    }

private:
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    float _depth = 0;
    int _cullingMask = ~0;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Rect _rect{0, 0, 1, 1};
    RenderTexture* _targetTexture = nullptr;
    /// A render texture named in the scene, made by the camera when it wakes and held by it.
    std::string _targetTextureName;
    Vector2 _targetTextureSize{256, 256};
    std::shared_ptr<RenderTexture> _ownedTarget;
};

}  // namespace engine
