/*
 * Keeps a list of enabled cameras and converts points between world, viewport (0 to 1) and screen
 * pixels. OnEnable and OnDisable maintain the list, and the lookups prune dead references before
 * they use it. Conversions build on PixelRect, which follows the target texture or the screen, and
 * on the transform's position and rotation. Screen conversions and rays go through viewport space,
 * with z carrying the depth along the camera's forward axis.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

/// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// A Ref tests false once its camera is gone. Callers dereference the entries without a check, so
// this has to run first.
void Prune() {
    std::erase_if(EnabledCameras(), [](const Ref<Camera>& c) { return !c; });
}

}  // namespace

// With several tagged cameras the one enabled first wins; depth plays no part. Null when no
// enabled camera has the tag.
Camera* Camera::Main() {
    Prune();
    for (const Ref<Camera>& camera : EnabledCameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera.Get();
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    Prune();
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : EnabledCameras()) cameras.push_back(camera.Get());
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

// Unlike AllCameras, this keeps the enabling order and does not sort by depth. It refills the
// caller's vector, whose storage can be reused.
void Camera::GetAllCameras(std::vector<Camera*>& out) {
    Prune();
    out.clear();
    for (const Ref<Camera>& camera : EnabledCameras()) out.push_back(camera.Get());
}

void Camera::Awake() {
    if (_targetTextureName.empty()) return;
    // The owning pointer keeps the texture alive for as long as the plain pointer below refers to
    // it.
    _ownedTarget = RenderTexture::Named(_targetTextureName, static_cast<int>(_targetTextureSize.x),
                                        static_cast<int>(_targetTextureSize.y));
    _targetTexture = _ownedTarget.get();
}

void Camera::OnEnable() {
    Prune();
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Rect Camera::PixelRect() const {
    // A camera drawing into a texture covers the texture, not the screen.
    const float width = static_cast<float>(_targetTexture ? _targetTexture->Width() : DeviceFacts::ScreenWidth());
    const float height = static_cast<float>(_targetTexture ? _targetTexture->Height() : DeviceFacts::ScreenHeight());
    // The camera's rect is in fractions of the target: {0, 0.5, 1, 0.5} on a 540 by 960 screen
    // gives {0, 480, 540, 480}, the upper half.
    return {_rect.x * width, _rect.y * height, _rect.width * width, _rect.height * height};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A target without height gives 1 instead of a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // Built with a scale of one, so scaling the camera's object does not distort the view.
    return Matrix4x4::TRS(GetTransform().Position(), GetTransform().Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        // The orthographic size is half the visible height: 5 with an aspect of 0.5625 shows 10
        // units by 5.625.
        const float halfWidth = _orthographicSize * Aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 local = Quaternion::Inverse(GetTransform().Rotation()) * (position - GetTransform().Position());
    const float depth = local.z;
    float halfHeight = _orthographicSize;
    // Half the height visible at this depth; the field of view is vertical and in degrees. At 60
    // degrees and depth 10 it is about 5.77, so a local y of 5.77 lands on the top edge, 1. Behind
    // a perspective camera the depth is negative and x and y come out mirrored, so check z before
    // using them.
    if (!_orthographic) halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    const float halfWidth = halfHeight * Aspect();
    // At depth 0 a perspective view has no extent to divide by, so the centre is returned.
    if (halfHeight == 0) return {0.5f, 0.5f, depth};
    return {0.5f + local.x / (2 * halfWidth), 0.5f + local.y / (2 * halfHeight), depth};
}

// Undoes WorldToViewportPoint. The z given is the distance along the forward axis, not along the
// line to the point; with z 0 a perspective camera returns its own position for any x and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float depth = position.z;
    float halfHeight = _orthographicSize;
    if (!_orthographic) halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local((position.x * 2 - 1) * halfWidth, (position.y * 2 - 1) * halfHeight, depth);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = PixelRect();
    // With the pixel rect {0, 480, 540, 480}, the screen point (270, 720) becomes (0.5, 0.5). A
    // rect without size gives 0.
    const float x = pixels.width > 0 ? (position.x - pixels.x) / pixels.width : 0;
    const float y = pixels.height > 0 ? (position.y - pixels.y) / pixels.height : 0;
    return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = PixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane, and the z passed in is ignored.
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    if (_orthographic) return Ray(origin, GetTransform().Forward());
    // Perspective rays run from the camera through that point, which needs a near distance other
    // than zero to give a direction.
    return Ray(origin, origin - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

bool Camera::MainScreenPointToRay(const Vector3& position, Ray& ray) {
    const Camera* camera = Main();
    // Without a main camera the caller's ray stays as it was, so the result must be checked.
    if (camera) ray = camera->ScreenPointToRay(position);
    return camera != nullptr;
}

Vector3 Camera::WorldToCanvasPoint(const Camera& sceneCamera, const Camera& canvasCamera, const Vector3& worldPoint,
                                   float canvasDistance) {
    Vector3 screen = sceneCamera.WorldToScreenPoint(worldPoint);
    // The scene depth means nothing to the canvas camera, so the canvas distance takes its place.
    // Only the pixel is shared, so both cameras must measure pixels on the same target.
    screen.z = canvasDistance;
    return canvasCamera.ScreenToWorldPoint(screen);
}

}  // namespace engine
